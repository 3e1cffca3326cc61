#ifndef KTCALC_KTEXCEPTION_H
#define KTCALC_KTEXCEPTION_H

#include <exception>
#include <string>

namespace ktcalc {

// Thrown inside the library; KtCalculator turns it into a status at its boundary.
class KtException : public std::exception
{
public:
    explicit KtException(std::string message);
    const char *what() const noexcept override;

private:
    std::string m_message;
};

} // namespace ktcalc

#endif // KTCALC_KTEXCEPTION_H
