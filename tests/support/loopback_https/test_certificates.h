#pragma once
// Certificates made at test time: an authority and leaf certificates it signs. Nothing is written
// to disk and no key is committed.
#include <memory>
#include <string>
#include <vector>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace testsupport {

struct KeyPair {
  std::shared_ptr<EVP_PKEY> key;
  std::shared_ptr<X509> certificate;
  [[nodiscard]] std::string CertificatePem() const;
};

// A fresh authority named `commonName`.
KeyPair MakeAuthority(const std::string& commonName);
// A server certificate for `dnsNames`, signed by `authority`.
KeyPair MakeLeaf(const KeyPair& authority, const std::vector<std::string>& dnsNames);

}  // namespace testsupport
