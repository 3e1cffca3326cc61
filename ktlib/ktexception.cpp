/*
 * Holds the message as UTF-8 too, so the pointer from what() outlives the call.
 */
#include "ktexception.h"

namespace ktlib {

KtException::KtException(const QString &message, int code)
    : m_message(message)
    , m_utf8(message.toUtf8())
    , m_code(code)
{}

const char *KtException::what() const noexcept
{
    return m_utf8.constData();
}

} // namespace ktlib
