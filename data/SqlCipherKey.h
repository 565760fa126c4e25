#pragma once

#include <QByteArray>
#include <QString>

/// Keying a connection costs one PBKDF2 derivation (tens of milliseconds) when SQLCipher is given
/// the passphrase. The derivation depends only on the passphrase and the file's 16-byte salt, so
/// it is done once per process and salt, and later connections get the raw key with its salt.
namespace SqlCipherKey {

constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kIterations = 64000; // the linked SQLCipher 3.x default (PBKDF2-HMAC-SHA1)

/// The file's salt: its first 16 bytes; empty when the file is missing or shorter.
QByteArray ReadSalt(const QString& path);

/// PBKDF2-HMAC-SHA1 of the passphrase bytes over the salt.
QByteArray DeriveKey(const QByteArray& passphrase, const QByteArray& salt);

/// The raw-key text "x'<64 hex key><32 hex salt>'" for the given passphrase and salt, derived
/// once per salt and passphrase and cached for the life of the process.
QByteArray RawKeyFor(const QByteArray& passphrase, const QByteArray& salt);

/// Forgets every cached key (tests).
void ClearCache();

} // namespace SqlCipherKey
