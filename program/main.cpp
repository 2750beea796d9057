/*
 * Hands the description to the toolkit and returns its exit code.
 */
#include "program.h"
#include "runapplication.h"

int main(int, char **argv)
{
    return runApplication(argv, physicsTest());
}
