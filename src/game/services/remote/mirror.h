// Copying remote values into the stored settings. A missing or empty value leaves its setting as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class Mirror {
public:
    // A whole number or a text, under the same key on both sides. `apply` also puts it in force at once.
    static Mirror Number(std::string_view key, void (*apply)(int) = nullptr);
    static Mirror Text(std::string_view key, void (*apply)(const std::string&) = nullptr);
    Mirror StoredAs(std::string_view key) const;

    // Throws for a number that is none.
    void Copy() const;
    static void CopyAll(std::initializer_list<Mirror> mirrors);

private:
    std::string_view remoteKey_;
    std::string_view storedKey_;
    bool isText_ = false;
    void (*applyNumber_)(int) = nullptr;
    void (*applyText_)(const std::string&) = nullptr;
};
