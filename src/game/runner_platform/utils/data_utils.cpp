/*
 * Turns paths into file URLs, reads and writes whole texts, and wraps digests, gzip and AES in
 * text forms that can be stored. Compress with Decompress, and EncryptRijndael with
 * DecryptRijndael, mirror each other step by step, so a change on one side needs its counterpart
 * on the other. The digest salts and the pass phrase come from device settings, so results depend
 * on those as well as on the arguments.
 */
#include "game/runner_platform/utils/data_utils.h"

#include <iterator>

#include "base/archive.h"
#include "base/base64.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"
#include "game/runner_platform/native_features_manager.h"
#include "platform/device.h"
#include "platform/java.h"

namespace runner::ZentavoUtils {
namespace {

constexpr size_t kShortestSalt = 8;
constexpr size_t kMostPadding = 3;

}  // namespace

std::string FileUrl(const std::filesystem::path& path) {
    return "file://" + ReplaceAll(PercentEncode(path.string()), "%2F", "/");
}

std::string PersistentDataUrl() { return FileUrl(Paths::Data()); }
std::string PackagedAssetsUrl() { return FileUrl(Resources::Folder()); }
bool DoesFileExist(const std::string& filePath) { return FileExists(Paths::Data() / "Content" / filePath); }

std::string AssetBundlePath(const std::string& path) {
    // For "maps.bundle" this looks for "maps_new.bundle". A path without the extension passes
    // through unchanged.
    const std::string newer = ReplaceAll(path, kBundleExtension, Concat("_new", kBundleExtension));
    return DoesFileExist(newer) ? newer : path;
}

std::optional<std::string> ReadTextFile(const std::string& sFileName) try {
    // The exact name wins over the one with ".txt". When neither exists the result is empty
    // without a warning; an unreadable file adds one.
    for (const std::string& name : {sFileName, sFileName + ".txt"}) {
        if (FileExists(name)) return DecodeText(ReadFile(name));
    }
    return std::nullopt;
} catch (const FileError& error) {
    Log::Warning(Concat("Something went wrong with read.  ", error.what()));
    return std::nullopt;
}

void WriteTextFile(const std::string& sFilePathAndName, const std::string& sTextContents) {
    ReplaceFileOrThrow(sFilePathAndName, sTextContents + "\n");
}

void CopyStream(std::istream& src, std::ostream& dst) {
    std::copy(std::istreambuf_iterator<char>(src), {}, std::ostreambuf_iterator<char>(dst));
}

std::string Md5Sum(std::string_view strToEncrypt) { return ToHex(Md5(strToEncrypt)); }
std::string HashToSHA1(std::string_view data) { return ToHex(Sha1(data)); }
std::string HashData(std::string_view data) {
    return ToHex(Sha256(Concat(data, platform::DeviceSetting("runner.hashSalt"))));
}

std::string Compress(std::string_view text, int compressionLevel) {
    return ToBase64(Gzip(Concat(kByteOrderMark, text), compressionLevel));
}

std::string Decompress(std::string_view compressed) { return DecodeText(AsText(Gunzip(FromBase64(compressed)))); }

std::string SecretEncryptionKey() { return platform::DeviceSetting("runner.passPhrase"); }

AesCipher NewRijndaelManaged(std::string_view pwd) {
    if (pwd.empty()) throw std::invalid_argument("No password provided for encryption");
    if (pwd.size() < kShortestSalt) throw std::invalid_argument("The password is too short to salt the key");
    // The key is derived from the pass phrase, with pwd as its salt. A text opens again only with
    // the same two and the same kKeyIterations.
    return AesCipher::FromPassword(SecretEncryptionKey(), pwd, kKeyIterations, Padding::Pkcs7);
}

std::string EncryptRijndael(std::string_view text, std::string_view pwd) {
    if (text.empty()) throw std::invalid_argument("No data provided for encryption");
    return ToBase64(NewRijndaelManaged(pwd).Encrypt(text));
}

std::string DecryptRijndael(std::string_view cipherText, std::string_view pwd) {
    // An empty text is answered before the password is looked at, so an unusable password throws
    // only when there is something to decrypt.
    if (cipherText.empty()) {
        Log::Warning(" Null  data provided to decrypt");
        return "";
    }
    if (!IsBase64String(cipherText)) throw std::invalid_argument("Not valid encrypted data provided");
    return DecodeText(AsText(NewRijndaelManaged(pwd).Decrypt(FromBase64(cipherText))));
}

bool IsBase64String(std::string_view base64String) {
    const std::string text = Trim(base64String);
    // For an empty text, or one of nothing but "=", find_last_not_of gives npos, and adding 1
    // wraps it to 0 digits. The empty text therefore passes, while "====" fails on its padding.
    const size_t digits = text.find_last_not_of('=') + 1;
    auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
    return text.size() % 4 == 0 && text.size() - digits <= kMostPadding &&
           std::all_of(text.begin(), text.begin() + digits, isDigit);
}

std::string GetDeviceID() { return NativeFeaturesManager::GetDeviceUID(); }
std::string GetDeviceUID() { return Md5Sum(platform::DeviceSetting("runner.deviceSalt") + GetDeviceID()); }

std::string GetAndroidAdvertiserID() {
    const auto utils = platform::JavaObject::New("com.Orvenkit.NetworkUtils.NetworkUtils", platform::CurrentActivity());
    const auto id = utils.Call<std::string>("GetAdvertiserID");
    // An answer that begins with the text "null" counts as no id, and callers get an empty string.
    return id.starts_with("null") ? "" : id;
}

}  // namespace runner::ZentavoUtils
