// The Quandrel: a quiz master's console for a studio elimination quiz.
#include "app/Program.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
