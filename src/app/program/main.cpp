/*
 * Runs the game under Qt's event loop until that loop quits.
 */
#include "app/run_program.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    return Chess::RunProgram(argc, argv, [](Chess::Application&) { return QCoreApplication::exec(); });
}
