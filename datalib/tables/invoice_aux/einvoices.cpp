// The e-invoice tables and the protection of their secrets. See einvoices.h.
#include "datalib/tables/invoice_aux/einvoices.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "datalib/runtime/table_defs.h"
#include "platform/rt/paths.h"

const dh::db::TableInfo& ERACUN_SET::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ERACUN_SET", "ER");
    return d;
}
const dh::db::TableInfo& JSONRES::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("JSONRES", "JSO", JSONRES_DAT, "JSONRES_DAT");
    return d;
}
const dh::db::TableInfo& EDOC::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("EDOC", "EDOC");
    return d;
}

DH_DEFINE_TABLE(ERACUN_SET, ER, 17)
DH_DEFINE_TABLE(JSONRES, JSO, 17)
DH_DEFINE_TABLE(EDOC, EDOC, 17)

namespace dh::invoice_aux {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMark = "ENC1:";
constexpr size_t kKeySize = 32, kNonceSize = 12, kTagSize = 16;

fs::path keyFile() {
    if (const char* f = std::getenv("DH_SECRETS_KEY_FILE"); f && *f) return f;
    return dh::rt::baseDir() / "secrets.key";
}

std::optional<std::string> readKey() {
    std::ifstream in(keyFile(), std::ios::binary);
    std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && !in.good()) return std::nullopt;
    if (key.size() != kKeySize) return std::nullopt;
    return key;
}

std::string randomBytes(size_t n) {
    std::string b(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(b.data()), static_cast<int>(n)) != 1)
        throw std::runtime_error("no random bytes for the secrets key");
    return b;
}

// The key, made first when there is no key file yet.
std::string keyForWriting() {
    if (auto key = readKey()) return *key;
    const fs::path f = keyFile();
    if (fs::exists(f)) throw std::runtime_error("the secrets key file " + f.string() + " cannot be used");
    std::error_code ec;
    if (f.has_parent_path()) fs::create_directories(f.parent_path(), ec);
    const std::string key = randomBytes(kKeySize);
    {
        std::ofstream out(f, std::ios::binary | std::ios::trunc);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        if (!out) throw std::runtime_error("the secrets key file " + f.string() + " cannot be written");
    }
    ::chmod(f.c_str(), S_IRUSR | S_IWUSR);
    return key;
}

struct CipherCtx {
    EVP_CIPHER_CTX* p = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(p); }
};

const unsigned char* u(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* u(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

std::string base64(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(u(out), u(bytes), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> unbase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string in(text), out(3 * text.size() / 4 + 1, '\0');
    const int n = EVP_DecodeBlock(u(out), u(in), static_cast<int>(in.size()));
    if (n < 0) return std::nullopt;
    size_t size = static_cast<size_t>(n);
    for (auto it = in.rbegin(); it != in.rend() && *it == '='; ++it) --size;  // padding decodes as zeros
    out.resize(size);
    return out;
}

}  // namespace

std::string ProtectSecret(std::string_view plain) {
    if (plain.empty()) return {};
    const std::string key = keyForWriting(), nonce = randomBytes(kNonceSize), text(plain);
    std::string cipher(text.size() + 16, '\0'), tag(kTagSize, '\0');
    CipherCtx ctx;
    int len = 0, total = 0;
    bool ok = ctx.p && EVP_EncryptInit_ex(ctx.p, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.p, nullptr, nullptr, u(key), u(nonce)) == 1 &&
              EVP_EncryptUpdate(ctx.p, u(cipher), &len, u(text), static_cast<int>(text.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.p, u(cipher) + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1;
    if (!ok) throw std::runtime_error("a secret setting cannot be enciphered");
    cipher.resize(static_cast<size_t>(total));
    return std::string(kMark) + base64(nonce + tag + cipher);
}

std::optional<std::string> RevealSecret(std::string_view stored) {
    if (stored.substr(0, kMark.size()) != kMark) return std::string(stored);
    const auto bytes = unbase64(stored.substr(kMark.size()));
    const auto key = readKey();
    if (!bytes || !key || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
    const std::string nonce = bytes->substr(0, kNonceSize), tag = bytes->substr(kNonceSize, kTagSize),
                      cipher = bytes->substr(kNonceSize + kTagSize);
    std::string plain(cipher.size() + 16, '\0');
    CipherCtx ctx;
    int len = 0, total = 0;
    bool ok = ctx.p && EVP_DecryptInit_ex(ctx.p, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.p, nullptr, nullptr, u(*key), u(nonce)) == 1 &&
              EVP_DecryptUpdate(ctx.p, u(plain), &len, u(cipher), static_cast<int>(cipher.size())) == 1;
    total = len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_SET_TAG, kTagSize, const_cast<char*>(tag.data())) == 1;
    ok = ok && EVP_DecryptFinal_ex(ctx.p, u(plain) + total, &len) == 1;
    if (!ok) return std::nullopt;
    total += len;
    plain.resize(static_cast<size_t>(total));
    return plain;
}

}  // namespace dh::invoice_aux
