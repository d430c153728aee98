#pragma once

namespace Kelvane::Host {

/// Base of the objects that a device mirrors. They are held by `shared_ptr` and have no destroy
/// operation: the device frees its copy once the last owner has let go.
class Identity {
 public:
  Identity(const Identity&) = delete;
  Identity& operator=(const Identity&) = delete;

  /// Above 0, and never given out twice in a process.
  int GetId() const { return id; }

 protected:
  Identity();
  ~Identity() = default;

 private:
  int id;
};

}  // namespace Kelvane::Host
