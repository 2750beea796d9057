#pragma once

struct ApplicationDescription;

// Starts Qt and the toolkit from the description and runs Qt's event loop until the program
// ends; gives the process's exit code.
int runApplication(char **argv, const ApplicationDescription &description);
