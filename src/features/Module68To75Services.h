// The adapters that connect Module73 to the features around it, installed
// by InstallModule68To75Services (part of InstallServices).
#pragma once

namespace features {

void InstallModule68To75Services();

}  // namespace features
