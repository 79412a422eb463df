// The runner's helpers for files, digests, ciphers and the device's ids.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

class AesCipher;

namespace runner::ZentavoUtils {

// ---- Files

inline constexpr std::string_view kBundleExtension = ".bundle";

std::string FileUrl(const std::filesystem::path& path);
std::string PersistentDataUrl();
std::string PackagedAssetsUrl();
// Within the data folder's "Content".
bool DoesFileExist(const std::string& filePath);
// The name of a newer, downloaded copy of the bundle, when there is one.
std::string AssetBundlePath(const std::string& path);
inline std::string ItemTextureFromId(const std::string& itemId) { return "Items/" + itemId + ".png"; }

// Also tries the name with ".txt".
std::optional<std::string> ReadTextFile(const std::string& sFileName);
void WriteTextFile(const std::string& sFilePathAndName, const std::string& sTextContents);
void CopyStream(std::istream& src, std::ostream& dst);

// ---- Digests, in lower-case hexadecimal

std::string Md5Sum(std::string_view strToEncrypt);
std::string HashToSHA1(std::string_view data);
// Salted SHA-256.
std::string HashData(std::string_view data);
inline std::string HashSpecific(const std::vector<std::string>& data) { return HashData(Join(data, "")); }

// ---- Compressed records: terse JSON, gzipped, in Base64. Dates are always in their ISO form.

std::string Compress(std::string_view text, int compressionLevel);
std::string Decompress(std::string_view compressed);

template <class T>
std::string ToCompressedJson(const T& obj, int compressionLevel) {
    return Compress(ToJson(obj, RecordForm::TerseJson), compressionLevel);
}

template <class T>
T FromCompressedJson(std::string_view compressedJson) {
    return FromJson<T>(Decompress(compressedJson), RecordForm::TerseJson);
}

// ---- Texts under a password of at least 8 bytes. Unusable arguments throw std::invalid_argument.

inline constexpr int kKeyIterations = 1000;

// The pass phrase of this build. Saves written under another read as damaged.
std::string SecretEncryptionKey();
AesCipher NewRijndaelManaged(std::string_view pwd);
std::string EncryptRijndael(std::string_view text, std::string_view pwd);
std::string DecryptRijndael(std::string_view cipherText, std::string_view pwd);
bool IsBase64String(std::string_view base64String);

// ---- The device

std::string GetDeviceID();
std::string GetDeviceUID();
std::string GetAndroidAdvertiserID();

}  // namespace runner::ZentavoUtils
