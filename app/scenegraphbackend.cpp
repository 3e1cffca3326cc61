#include "scenegraphbackend.h"

#include "common/trace.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace SceneGraphBackend {

bool isSoftwareRenderer(const QByteArray &renderer)
{
    const QByteArray name = renderer.toLower();
    for (const char *cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.contains(cpu))
            return true;
    }
    return false;
}

QByteArray probeOpenGLRenderer()
{
    // The offscreen and minimal platforms draw into memory; nothing to probe.
    const QString platform = QGuiApplication::platformName();
    if (!QGuiApplication::instance() || platform == QLatin1String("offscreen") ||
        platform == QLatin1String("minimal"))
        return QByteArray();
    QOpenGLContext context;
    if (!context.create())
        return QByteArray();
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return QByteArray();
    const auto *text = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer(text ? text : "");
    context.doneCurrent();
    return renderer;
}

QByteArray choose()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return QByteArray();
    const QByteArray renderer = probeOpenGLRenderer();
    SPL_TRACE << "OpenGL renderer: " << renderer;
    if (isSoftwareRenderer(renderer))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return renderer;
}

} // namespace SceneGraphBackend
