import QtQuick 2.15

// Screenshot state "monitor_delete_question": the delete question (its own window).
MonitorScene {
    selection: "2:"
    action: "deleteQuestion"
}
