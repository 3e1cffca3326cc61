#pragma once

#include <QDeadlineTimer>
#include <QTcpSocket>

// A test's connection to a unit's command port: lines go out as given and
// come back one at a time, split at the carriage return the units end them
// with.
class CommandClient
{
public:
    CommandClient(const QString &address, quint16 port, int connectTimeoutMs = 2000)
    {
        m_socket.connectToHost(address, port);
        m_socket.waitForConnected(connectTimeoutMs);
    }

    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    QTcpSocket &socket() { return m_socket; }

    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }

    // The unit's next line, or an empty text after timeoutMs.
    QString readLine(int timeoutMs = 2000)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            const int cr = m_buffer.indexOf('\r');
            if (cr >= 0) {
                const QString line = QString::fromUtf8(m_buffer.left(cr));
                m_buffer.remove(0, cr + 1);
                return line;
            }
            const qint64 left = deadline.remainingTime();
            if (left <= 0 || !m_socket.waitForReadyRead(int(left)))
                return QString();
            m_buffer += m_socket.readAll();
        }
    }

    // Sends request as one line and answers the line that comes back.
    QString askLine(const QString &request, int timeoutMs = 2000)
    {
        send(request.toUtf8() + '\r');
        return readLine(timeoutMs);
    }

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
};
