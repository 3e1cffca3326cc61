#pragma once

#include <QByteArray>
#include <QString>

// Choice of the Qt Quick scene-graph backend at start-up. On a machine
// without a graphics processor the OpenGL driver renders on the CPU: its
// threads then cost several times what the plain software backend costs for
// the same window, start later and hold far more memory. Without any
// graphics device the software backend is chosen before the application
// object exists, and the window system's OpenGL integration (the driver
// and its compiler, some 50 MB) is not loaded at all. Otherwise the OpenGL
// renderer is probed with a small offscreen context before the first
// window exists, and a renderer that draws on the CPU selects the software
// backend. QT_QUICK_BACKEND (QT_QUICK_BACKEND= for the default) decides
// whenever it is set.
namespace SceneGraphBackend {

// True for the names of the renderers that draw on the CPU.
bool isSoftwareRenderer(const QByteArray &renderer);

// True when the device folder (normally /dev) holds a graphics device: a DRM
// card or render node, or the device of a driver that bypasses DRM.
bool hasGraphicsDevice(const QString &deviceFolder);

// Before the application object: selects the software backend when nothing
// else was asked and the machine has no graphics device (or Mesa is told
// to render in software). True when it did.
bool chooseBeforeApplication();

// The GL_RENDERER string of a small offscreen context; empty when none can
// be made. Needs the application object.
QByteArray probeOpenGLRenderer();

// After the application object, before any Qt Quick window: selects the
// software backend when nothing else was asked or chosen and the probe
// finds a CPU renderer. Returns the renderer probed (empty when none).
QByteArray choose();

} // namespace SceneGraphBackend
