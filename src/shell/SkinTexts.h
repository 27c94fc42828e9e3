#pragma once
// The skin descriptions (resources/skins/*.ini), packed into the program by the build. UTF-8,
// ended by a zero.
namespace quilo {

extern const unsigned char DararAduvaSkin[];
extern const unsigned char GlossyDarkSkin[];
extern const unsigned char GlossySkin[];
extern const unsigned char IQuiloSkin[];
extern const unsigned char RoyaleBlueSkin[];
extern const unsigned char SnowSkin[];

}  // namespace quilo
