import QtQuick

// A dialog view that comes and goes more briskly than the plain dialogs: it grows past its size in 0.2 s and
// settles in 0.05 s, and on hiding swells in 0.05 s and shrinks and fades away in 0.2 s. Everything else is
// the plain dialog's. No dialog of the game uses it yet; it is there for one that should settle at once.
DialogView {
    bounceTime: 50
}
