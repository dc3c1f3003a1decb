#pragma once
// The program's QApplication. A fault that escapes an event handler (a
// CalcError from a table index, or any other exception) ends at this one
// place: the handler is abandoned, "Wrong entry, try again" (title "Help")
// is shown once the event has returned, and the program goes on.
#include <QApplication>

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How many faults have reached notify() since start.
    static int escapedFaults();
};
