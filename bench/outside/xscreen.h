#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

// A client of one X display: what its top-level windows are, what the
// screen shows (the whole screen read through shared memory) and real
// pointer and key input (XTest).
class XScreen
{
public:
    struct TopWindow
    {
        unsigned long id = 0;
        QString name;
        QRect rect;
    };

    XScreen() = default;
    ~XScreen();
    XScreen(const XScreen &) = delete;
    XScreen &operator=(const XScreen &) = delete;

    bool open(const QString &display);
    int width() const { return m_width; }
    int height() const { return m_height; }

    // The viewable top-level windows, bottom to top.
    QList<TopWindow> topWindows() const;

    // Reads the whole screen; pixel() and hash() read the last grab.
    bool grab();
    uint32_t pixel(int x, int y) const; // 0xRRGGBB
    uint64_t hash(const QRect &area) const;
    // Pixels of the area that differ between the last grab and `other`'s.
    bool sameAs(const XScreen &other, const QRect &area) const;

    void move(int x, int y);
    void click(int x, int y);
    // The wheel turned down `steps` steps with the pointer at a point.
    void wheelDown(int x, int y, int steps);
    // One key (an X keysym name such as "Return" or a character), with Control when asked.
    void key(const QString &keysym, bool control = false);
    void type(const QString &text);

private:
    void *m_display = nullptr;
    void *m_image = nullptr;
    void *m_shm = nullptr;
    int m_width = 0;
    int m_height = 0;
};
