/*
 * Forwards to the engine's crypto functions; the text form is the hexadecimal of the same 16-byte
 * digest.
 */
#include "sdk/core/Md5.h"

#include "platform/services/Crypto.h"

namespace Pellumo::PellumoSpace {

std::array<std::uint8_t, 16> Md5::Digest(std::string_view bytes) { return Engine::Crypto::Md5(bytes); }

std::string Md5::HexDigest(std::string_view bytes) { return Engine::Crypto::ToHex(Engine::Crypto::Md5(bytes)); }

}  // namespace Pellumo::PellumoSpace
