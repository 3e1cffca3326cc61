/*
 * Checks two decisions of SceneGraphBackend by table: whether a renderer name means drawing on the
 * CPU, and whether a folder shows a graphics device. The device test builds the files of each row
 * in a temporary folder of its own, so the result does not depend on the devices of the machine.
 * Neither test opens a window, so a main without a GUI application is enough.
 */
#include "app/scenegraphbackend.h"

#include <QtTest>

// Which OpenGL renderers draw on the CPU (and so make the program pick the
// software scene graph), by the GL_RENDERER strings drivers report; which
// device folders show a graphics device (without one the program draws in
// software from the start).
class TestSceneGraphBackend : public QObject
{
    Q_OBJECT
private slots:
    void softwareRenderer_data();
    void softwareRenderer();
    void graphicsDevice_data();
    void graphicsDevice();
};

void TestSceneGraphBackend::softwareRenderer_data()
{
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("softpipe") << QByteArray("softpipe") << true;
    QTest::newRow("swrast") << QByteArray("Mesa X11 swrast") << true;
    // The same renderer in capitals: the match must not depend on case.
    QTest::newRow("upper case") << QByteArray("LLVMPIPE (LLVM 11.0.1, 128 bits)") << true;
    QTest::newRow("windows software") << QByteArray("GDI Generic Software Rasterizer") << true;
    QTest::newRow("intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    // A hardware driver whose name contains LLVM, so that word alone must not count as software.
    QTest::newRow("amd") << QByteArray("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)")
                         << false;
    QTest::newRow("nvidia") << QByteArray("NVIDIA GeForce GTX 1060/PCIe/SSE2") << false;
    QTest::newRow("virtual gpu") << QByteArray("virgl") << false;
    // An empty name counts as hardware, not as software.
    QTest::newRow("none") << QByteArray() << false;
}

void TestSceneGraphBackend::softwareRenderer()
{
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(SceneGraphBackend::isSoftwareRenderer(renderer), software);
}

void TestSceneGraphBackend::graphicsDevice_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("device");
    QTest::newRow("no devices") << QStringList{QStringLiteral("null"), QStringLiteral("tty0")} << false;
    // A slash at the end makes the test create a folder instead of a file. The dri folder alone is
    // not a device.
    QTest::newRow("empty dri folder") << QStringList{QStringLiteral("dri/")} << false;
    QTest::newRow("dri paths only") << QStringList{QStringLiteral("dri/by-path/")} << false;
    QTest::newRow("card") << QStringList{QStringLiteral("dri/card0")} << true;
    QTest::newRow("render node") << QStringList{QStringLiteral("dri/renderD128")} << true;
    QTest::newRow("driver without DRM") << QStringList{QStringLiteral("nvidiactl")} << true;
}

void TestSceneGraphBackend::graphicsDevice()
{
    QFETCH(QStringList, files);
    QFETCH(bool, device);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &name : files) {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(folder.filePath(name)));
            continue;
        }
        // Opening a file for writing does not create its folders, so for dri/card0 the folder dri
        // has to be made first.
        QVERIFY(QDir().mkpath(QFileInfo(folder.filePath(name)).path()));
        // The file stays empty and is an ordinary one: for this check the name alone makes it a
        // device.
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(SceneGraphBackend::hasGraphicsDevice(folder.path()), device);
}

QTEST_GUILESS_MAIN(TestSceneGraphBackend)
#include "tst_scenegraphbackend.moc"
