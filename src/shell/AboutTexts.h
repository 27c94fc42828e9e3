#pragma once
// The texts of the about box, packed into the program by the build from the files the installer
// ships beside it: the licence (LICENSE) and the third-party notices. UTF-8, ended by a zero.
namespace quilo {

extern const unsigned char LicenseText[];
extern const unsigned char ThirdPartyNotices[];

}  // namespace quilo
