#pragma once

#include "engine/storage/StorageServices.h"

namespace Testing {

/// Reserved save-data space that counts how often it is given back. The base handle does not give
/// it back on destruction, so a release that the code forgets is missing from the count.
class CountedHandle : public Kelvane::SaveDataHandle {
 public:
  explicit CountedHandle(int& released) : released(released) {}
  void Release() override;

 private:
  int& released;
};

/// Grants every request for save-data space with a `CountedHandle`, counting the requests in
/// `reserved` and the releases in `released`; both must outlive the grant, which
/// `StorageServices::Reset` ends.
void GrantCountedSpace(int& reserved, int& released);

}  // namespace Testing
