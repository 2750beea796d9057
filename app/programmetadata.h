#pragma once

// Hands the toolkit what the program file says of the program: its version as the application's
// version, its icon as the icon of every window, and the name of its desktop entry.
void applyProgramMetadata();
