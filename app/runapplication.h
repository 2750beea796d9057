#pragma once

struct ApplicationDescription;

// Starts the toolkit from the description and runs its event loop until the program ends;
// gives the process's exit code.
int runApplication(char **argv, const ApplicationDescription &description);
