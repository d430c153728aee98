#pragma once

#include <memory>

#include "engine/ui/layout/Dock.h"

namespace Kelvane {

/// A dock with an outline, which keeps the elements added to it clear of that outline.
class Panel : public Dock {
 public:
  Panel();

  std::vector<UIElementPtr>& GetChildren() override { return wrapper->GetChildren(); }

 protected:
  std::shared_ptr<Dock> wrapper;
};

}  // namespace Kelvane
