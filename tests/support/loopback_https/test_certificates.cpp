/*
 * Builds short-lived certificates in memory with OpenSSL. Authority and leaf take the same path: a
 * new key, a certificate with the common fields, then issuer and extensions, and the signature
 * last because it covers all that was set before. The authority signs itself and its key then
 * signs the leaves. A failure in a checked step throws a runtime_error naming the OpenSSL call.
 */
#include "loopback_https/test_certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <stdexcept>

namespace testsupport {
namespace {

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

std::shared_ptr<EVP_PKEY> NewKey() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  Check(key != nullptr, "EVP_EC_gen");
  // The deleter is given here, so the header gets by with forward declarations of the OpenSSL
  // types.
  return {key, EVP_PKEY_free};
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // Gives the extension code both certificates, as "hash" is computed from the subject's key and
  // "keyid:always" is taken from the issuer. The subject's public key must therefore be set
  // already.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  Check(ext != nullptr, "X509V3_EXT_conf_nid");
  X509_add_ext(cert, ext, -1);
  // X509_add_ext stored a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}

// Leaves the issuer, the extensions and the signature to the caller.
std::shared_ptr<X509> NewCertificate(EVP_PKEY* key, const std::string& commonName) {
  // Certificates of one issuer need distinct serial numbers; the counter is atomic so that threads
  // can share it.
  static std::atomic<long> serial{1};
  X509* cert = X509_new();
  // The field counts from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
  // Valid from an hour ago until a day ahead, so a slightly late clock still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  return {cert, X509_free};
}

}  // namespace

std::string KeyPair::CertificatePem() const {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, certificate.get());
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  // `data` points into the BIO's own memory, so it is copied before the BIO is freed.
  std::string pem(data, size_t(n));
  BIO_free(bio);
  return pem;
}

KeyPair MakeAuthority(const std::string& commonName) {
  KeyPair ca{NewKey(), nullptr};
  ca.certificate = NewCertificate(ca.key.get(), commonName);
  X509* cert = ca.certificate.get();
  // Issuer and subject are the same name: the certificate is self-signed.
  X509_set_issuer_name(cert, X509_get_subject_name(cert));
  AddExtension(cert, cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
  // Leaves refer to this identifier; without it their "keyid:always" extension could not be made.
  AddExtension(cert, cert, NID_subject_key_identifier, "hash");
  Check(X509_sign(cert, ca.key.get(), EVP_sha256()) > 0, "X509_sign");
  return ca;
}

KeyPair MakeLeaf(const KeyPair& authority, const std::vector<std::string>& dnsNames) {
  KeyPair leaf{NewKey(), nullptr};
  leaf.certificate = NewCertificate(leaf.key.get(), dnsNames.empty() ? "localhost" : dnsNames.front());
  X509* cert = leaf.certificate.get();
  X509_set_issuer_name(cert, X509_get_subject_name(authority.certificate.get()));
  std::string names;
  // {"a.example", "b.example"} becomes "DNS:a.example,DNS:b.example". Clients match the host name
  // against this list.
  for (const auto& n : dnsNames) names += (names.empty() ? "DNS:" : ",DNS:") + n;
  AddExtension(cert, authority.certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(cert, authority.certificate.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
  AddExtension(cert, authority.certificate.get(), NID_ext_key_usage, "serverAuth");
  AddExtension(cert, authority.certificate.get(), NID_subject_alt_name, names.c_str());
  AddExtension(cert, authority.certificate.get(), NID_authority_key_identifier, "keyid:always");
  // Signed with the authority's key, not the leaf's own.
  Check(X509_sign(cert, authority.key.get(), EVP_sha256()) > 0, "X509_sign");
  return leaf;
}

}  // namespace testsupport
