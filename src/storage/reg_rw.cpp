#include "storage/reg_rw.h"

namespace quilo {

TSettings& Settings() {
  static TSettings settings;
  return settings;
}

}  // namespace quilo
