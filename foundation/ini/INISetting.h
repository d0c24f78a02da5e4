#pragma once
// One typed setting of the INI file: section, key, one-line description and the
// current value, which starts as the default.
#include <cstdint>
#include <string>

namespace ZEL::INI {

class SettingsGroup;

enum INISettingType : uint8_t { kBool = 1, kInt = 2, kHex = 3, kFloat = 4, kString = 5 };

class INISetting {
public:
    INISetting(const char* section, const char* key, bool value, const char* description);
    INISetting(const char* section, const char* key, int value, const char* description);
    INISetting(const char* section, const char* key, const char* value, const char* description);
    // The same, joining the component's group, which registers its settings in
    // the order they are built.
    INISetting(SettingsGroup& group, const char* section, const char* key, bool value, const char* description);
    INISetting(SettingsGroup& group, const char* section, const char* key, int value, const char* description);
    INISetting(SettingsGroup& group, const char* section, const char* key, const char* value, const char* description);
    ~INISetting();
    INISetting(const INISetting&) = delete;
    INISetting& operator=(const INISetting&) = delete;

    bool Read(const char* path);
    void Write(const char* path) const;
    void ValueToString(char* buffer, size_t size) const;
    void ValueFromString(const char* text);
    void SetStringValue(const char* text);

    bool GetBool() const { return value.b != 0; }
    int32_t GetInt() const { return value.i; }
    uint32_t GetHex() const { return value.u; }
    float GetFloat() const { return value.f; }
    const char* GetString() const { return value.s; }
    INISettingType GetType() const { return type; }
    const std::string& Section() const { return section; }
    const std::string& Key() const { return key; }
    const std::string& Description() const { return description; }

private:
    std::string section;
    std::string key;
    std::string description;
    union {
        uint8_t b;
        int32_t i;
        uint32_t u;
        float f;
        char* s;  // owned
    } value;
    INISettingType type;
};

}  // namespace ZEL::INI
