/*
 * Holds the error text and lends it out for the exception's lifetime.
 */
#include "ktexception.h"

#include <utility>

namespace ktcalc {

KtException::KtException(std::string message)
    : m_message(std::move(message))
{}

const char *KtException::what() const noexcept
{
    return m_message.c_str();
}

} // namespace ktcalc
