// The floor of the start figure: an empty Qt Quick window with 20 buttons,
// as little as a Qt Quick program shows, started by outside_bench the same
// way as the program (same cores, display and environment). The window is
// 1280x1000 like the program's main window; its background is 0x123456 and
// the last button's face is drawn in 0xe0e0e0, which the bench waits for.

#include "scenegraphbackend.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

namespace {

const char kWindow[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

Window {
    visible: true
    width: 1280
    height: 1000
    x: 100
    y: 40
    title: "outside bench floor"
    color: "#123456"
    Grid {
        x: 20
        y: 20
        columns: 5
        spacing: 12
        Repeater {
            model: 20
            Button {
                width: 200
                height: 60
                text: "Button " + (index + 1)
                background: Rectangle { color: "#e0e0e0" }
            }
        }
    }
}
)";

} // namespace

int main(int argc, char *argv[])
{
    // The program's own choices before its first window: styles and the
    // scene-graph backend.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QQuickStyle::setStyle(QStringLiteral("Default"));
    SceneGraphBackend::chooseBeforeApplication();
    QGuiApplication app(argc, argv);
    SceneGraphBackend::choose();
    QQmlApplicationEngine engine;
    engine.loadData(QByteArray(kWindow));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
