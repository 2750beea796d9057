#pragma once

struct ProgramMetadata;

// Hands Qt what the program file says of the program: its version as the application's version,
// its icon as the icon of every window, and the name of its desktop entry.
void applyProgramMetadata(const ProgramMetadata &metadata);
