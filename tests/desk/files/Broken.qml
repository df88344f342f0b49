import QtQuick 2.15

// An HMI file that does not load: its last brace is missing.
Item {
    Text { text: "unfinished" }
