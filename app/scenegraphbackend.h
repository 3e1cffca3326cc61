#pragma once

#include <QByteArray>

// Choice of the Qt Quick scene-graph backend at start-up. On a machine
// without a graphics processor the OpenGL driver renders on the CPU: its
// threads then cost several times what the plain software backend costs for
// the same window, start later and hold far more memory. The OpenGL renderer
// is probed with a small offscreen context before the first window exists;
// a renderer that draws on the CPU selects the software backend.
// QT_QUICK_BACKEND (or QT_QUICK_BACKEND= for the default) decides when set.
namespace SceneGraphBackend {

// True for the names of the renderers that draw on the CPU.
bool isSoftwareRenderer(const QByteArray &renderer);

// The GL_RENDERER string of a small offscreen context; empty when none can
// be made. Needs the application object.
QByteArray probeOpenGLRenderer();

// Selects the software backend when nothing else was asked and the probe
// finds a CPU renderer. Call after the application object is made and
// before any Qt Quick window; returns the renderer probed (empty when none).
QByteArray choose();

} // namespace SceneGraphBackend
