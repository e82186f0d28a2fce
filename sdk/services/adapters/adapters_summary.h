#pragma once
#include <string>

namespace korval {
// The adapters' part of the run summary: one sentence on what each partner SDK reached.
std::string DescribeAdapters();
}  // namespace korval
