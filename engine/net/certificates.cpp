#include "engine/net/certificates.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <climits>

namespace engine {

int CountPemCertificates(std::string_view pem) {
  if (pem.empty() || pem.size() > size_t(INT_MAX)) return 0;
  BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
  if (!bio) return 0;
  int count = 0;
  while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
    X509_free(certificate);
    ++count;
  }
  BIO_free(bio);
  ERR_clear_error();  // the read that ends the loop leaves its error queued
  return count;
}

}  // namespace engine
