#ifndef JSONTEXTKEYS_H
#define JSONTEXTKEYS_H

#include <cstddef>
#include <cstring>

// Small tests on a project's JSON text, shared by the readers that look for
// a few keys in it without parsing the whole of it.
namespace JsonTextKeys {

inline bool isLayout(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether a key is plain: no escape and no byte beyond ASCII, so that no
// other spelling of it can stand for a key looked for.
inline bool isPlainKey(const char *begin, const char *end)
{
    for (const char *c = begin; c != end; ++c) {
        if (*c == '\\' || static_cast<unsigned char>(*c) >= 0x80)
            return false;
    }
    return true;
}

inline bool keyIs(const char *begin, const char *end, const char *key)
{
    const size_t size = std::strlen(key);
    return size_t(end - begin) == size && std::memcmp(begin, key, size) == 0;
}

} // namespace JsonTextKeys

#endif // JSONTEXTKEYS_H
