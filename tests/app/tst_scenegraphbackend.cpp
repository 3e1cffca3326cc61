#include "app/scenegraphbackend.h"

#include <QtTest>

// Which OpenGL renderers draw on the CPU (and so make the program pick the
// software scene graph), by the GL_RENDERER strings drivers report.
class TestSceneGraphBackend : public QObject
{
    Q_OBJECT
private slots:
    void softwareRenderer_data();
    void softwareRenderer();
};

void TestSceneGraphBackend::softwareRenderer_data()
{
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("softpipe") << QByteArray("softpipe") << true;
    QTest::newRow("swrast") << QByteArray("Mesa X11 swrast") << true;
    QTest::newRow("upper case") << QByteArray("LLVMPIPE (LLVM 11.0.1, 128 bits)") << true;
    QTest::newRow("windows software") << QByteArray("GDI Generic Software Rasterizer") << true;
    QTest::newRow("intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    QTest::newRow("amd") << QByteArray("AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)")
                         << false;
    QTest::newRow("nvidia") << QByteArray("NVIDIA GeForce GTX 1060/PCIe/SSE2") << false;
    QTest::newRow("virtual gpu") << QByteArray("virgl") << false;
    QTest::newRow("none") << QByteArray() << false;
}

void TestSceneGraphBackend::softwareRenderer()
{
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(SceneGraphBackend::isSoftwareRenderer(renderer), software);
}

QTEST_GUILESS_MAIN(TestSceneGraphBackend)
#include "tst_scenegraphbackend.moc"
