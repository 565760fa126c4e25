/*
 * Turns a passphrase and a database file's salt into the raw-key text SQLCipher accepts, and
 * caches each result in a process-wide hash. ReadSalt supplies the salt, DeriveKey runs PBKDF2
 * through OpenSSL, and RawKeyFor combines the two. Whenever a step fails, RawKeyFor returns empty
 * text.
 */
#include "SqlCipherKey.h"

#include <QFile>
#include <QHash>

#include <openssl/evp.h>

namespace SqlCipherKey {
namespace {
QHash<QByteArray, QByteArray>& Cache() {
    static QHash<QByteArray, QByteArray> cache;
    return cache;
}
} // namespace

QByteArray ReadSalt(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    // A shorter read means the file has fewer than 16 bytes, which counts as having no salt.
    QByteArray salt = f.read(kSaltBytes);
    return salt.size() == kSaltBytes ? salt : QByteArray();
}

QByteArray DeriveKey(const QByteArray& passphrase, const QByteArray& salt) {
    QByteArray key(kKeyBytes, '\0');
    int ok = PKCS5_PBKDF2_HMAC_SHA1(passphrase.constData(), passphrase.size(),
                                    reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), kIterations,
                                    kKeyBytes, reinterpret_cast<unsigned char*>(key.data()));
    // OpenSSL returns 1 on success; any other result gives empty text rather than a partly filled
    // key.
    return ok == 1 ? key : QByteArray();
}

QByteArray RawKeyFor(const QByteArray& passphrase, const QByteArray& salt) {
    // The cache key holds the passphrase too, so a changed password never meets a stale key.
    const QByteArray cacheKey = salt + '\0' + passphrase;
    auto it = Cache().constFind(cacheKey);
    if (it != Cache().constEnd())
        return it.value();
    QByteArray key = DeriveKey(passphrase, salt);
    if (key.isEmpty())
        return QByteArray();
    QByteArray raw = "x'" + key.toHex() + salt.toHex() + "'";
    // Any other length would silently be taken as a passphrase.
    if (raw.size() != 3 + 2 * (kKeyBytes + kSaltBytes))
        return QByteArray();
    // Failures are not cached, so a later call tries the derivation again.
    Cache().insert(cacheKey, raw);
    return raw;
}

void ClearCache() { Cache().clear(); }

} // namespace SqlCipherKey
