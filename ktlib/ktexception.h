#pragma once

#include <QString>

#include <exception>

namespace ktlib {

// The error type of the device library. It is thrown inside the library and
// caught at its boundary, where it becomes a trace line and an error state;
// it never leaves a public call.
class KtException : public std::exception
{
public:
    explicit KtException(const QString &message, int code = 0);

    const char *what() const noexcept override;
    QString message() const { return m_message; }
    int code() const { return m_code; }

private:
    QString m_message;
    QByteArray m_utf8;
    int m_code = 0;
};

} // namespace ktlib
