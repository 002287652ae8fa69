#pragma once

/// Where the social-media buttons lead.
namespace Chess::SocialMediaProvider {

constexpr const char* InstagramUrl = "https://www.instagram.com/";
constexpr const char* TwitterUrl = "https://twitter.com/";
constexpr const char* FacebookUrl = "https://www.facebook.com/";

} // namespace Chess::SocialMediaProvider
