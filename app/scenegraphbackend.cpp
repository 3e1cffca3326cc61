/*
 * Selects Qt Quick's software backend in two steps, one before and one after the application
 * object is created. The first looks only at the environment and device files; the second asks
 * OpenGL for its renderer name. A flag shared by both makes the second skip its probe once the
 * first has decided.
 */
#include "scenegraphbackend.h"

#include "common/trace.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace SceneGraphBackend {

bool isSoftwareRenderer(const QByteArray &renderer)
{
    // Renderer strings carry more than the bare name, so a lower-case substring is searched. An
    // empty string matches nothing and counts as not software.
    const QByteArray name = renderer.toLower();
    for (const char *cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.contains(cpu))
            return true;
    }
    return false;
}

namespace {
bool g_chosenBeforeApplication = false;
} // namespace

bool hasGraphicsDevice(const QString &deviceFolder)
{
    const QDir dri(deviceFolder + QStringLiteral("/dri"));
    // Device nodes are not regular files, so QDir::System is needed for them to be listed.
    if (!dri.entryList({QStringLiteral("card*"), QStringLiteral("renderD*")},
                       QDir::System | QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
             .isEmpty())
        return true;
    return QFileInfo::exists(deviceFolder + QStringLiteral("/nvidiactl"));
}

bool chooseBeforeApplication()
{
    // Being set is enough, even to an empty value.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return false;
    const bool softwareMesa = qEnvironmentVariableIntValue("LIBGL_ALWAYS_SOFTWARE") != 0;
    if (!softwareMesa && hasGraphicsDevice(QStringLiteral("/dev")))
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Nothing draws with OpenGL then: the X11 integration need not load the
    // driver. It stays set: the integration is read when the first window
    // is made, not with the application object.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    g_chosenBeforeApplication = true;
    return true;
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
    // The surface takes the format the context really got, so that the two can be made current
    // together.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return QByteArray();
    const auto *text = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    // The text is copied while the context is still current, and a null pointer becomes an empty
    // string.
    const QByteArray renderer(text ? text : "");
    context.doneCurrent();
    return renderer;
}

QByteArray choose()
{
    if (g_chosenBeforeApplication || qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return QByteArray();
    const QByteArray renderer = probeOpenGLRenderer();
    SPL_TRACE << "OpenGL renderer: " << renderer;
    // A failed probe gives an empty name, so Qt's default backend stays in place.
    if (isSoftwareRenderer(renderer))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return renderer;
}

} // namespace SceneGraphBackend
