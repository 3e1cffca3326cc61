#pragma once

#include <QString>

// The edit-lock password is never kept in clear. Its stored form is a salted
// PBKDF2-SHA256 hash text:
//   pbkdf2-sha256$<iterations>$<salt, base64>$<derived key, base64>
// An empty text stands for "no password".
namespace PasswordHash {

// The stored form of plain: an empty text for an empty password, else a new
// hash with a fresh random salt.
QString hash(const QString &plain);

// Whether text already has the stored form.
bool isHashed(const QString &text);

// text in its stored form: empty and hashed texts are returned unchanged, any
// other text (a value typed by the user or read from an older file) is hashed.
QString toStoredForm(const QString &text);

// Whether plain is the password of the stored form, compared in constant time.
// An empty stored form accepts only an empty text; a stored form that cannot be
// parsed accepts nothing.
bool verify(const QString &plain, const QString &stored);

} // namespace PasswordHash
