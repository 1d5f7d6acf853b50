#pragma once

// Finding and starting the operating system's System Information tool (MSINFO32.EXE) through
// two registry values, on a small registry layer of the program's own so that the search runs,
// and is tested, on every system. Where there is no registry the layer finds nothing.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zorvel {

// Root keys of the registry; the search looks only under HKEY_LOCAL_MACHINE.
enum class RegistryRoot { LocalMachine };

// KEY_READ: query value, enumerate sub-keys, notify and read control. Read access is all the
// search needs, and a user without administrator rights is refused write access to keys under
// HKEY_LOCAL_MACHINE, so asking for more would make every look-up fail for such a user.
inline constexpr std::uint32_t KeyReadAccess = 0x20019;
// Read-and-write access (KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK).
inline constexpr std::uint32_t KeyReadWriteAccess = 0x2003F;

inline constexpr std::uint32_t RegSz = 1; // REG_SZ: a text value
inline constexpr std::size_t RegistryValueBufferSize = 1024;

// A value as the registry holds it: its kind and its bytes, the text in the system's 8-bit
// code page.
struct RegistryValue {
    std::uint32_t kind = 0;
    std::string bytes;
};

using RegistryKeyHandle = std::uintptr_t;

// The three registry operations of the search (RegOpenKeyEx, RegQueryValueEx, RegCloseKey).
class Registry {
public:
    virtual ~Registry() = default;
    // Opens `keyName` under `root` with `accessMask`; nothing when it cannot be opened.
    virtual std::optional<RegistryKeyHandle> OpenKey(RegistryRoot root, const std::string& keyName,
                                                     std::uint32_t accessMask) = 0;
    // Reads value `valueName` of an open key; nothing when it is missing or longer than
    // `bufferSize` bytes.
    virtual std::optional<RegistryValue>
    QueryValue(RegistryKeyHandle key, const std::string& valueName, std::size_t bufferSize) = 0;
    virtual void CloseKey(RegistryKeyHandle key) = 0;
};

// The registry of a system that has none: no key can be opened.
class NoRegistry : public Registry {
public:
    std::optional<RegistryKeyHandle> OpenKey(RegistryRoot, const std::string&,
                                             std::uint32_t) override {
        return std::nullopt;
    }
    std::optional<RegistryValue> QueryValue(RegistryKeyHandle, const std::string&,
                                            std::size_t) override {
        return std::nullopt;
    }
    void CloseKey(RegistryKeyHandle) override {}
};

// Testing for a program's file and starting it, without waiting for it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool IsNormalFile(const QString& path) = 0;
    // True when the program was started.
    virtual bool Start(const QString& path) = 0;
};

// The system's own: QFileInfo and QProcess::startDetached.
class SystemProgramStarter : public ProgramStarter {
public:
    bool IsNormalFile(const QString& path) override;
    bool Start(const QString& path) override;
};

// What the About box's system-information button works with.
struct SystemInfoServices {
    std::shared_ptr<Registry> registry;
    std::shared_ptr<ProgramStarter> starter;

    // This system's registry (none here) and program starter.
    static SystemInfoServices System();
};

// Reads the text value `SubKeyRef` of key `KeyName` under `KeyRoot` into `KeyVal`. True when
// the value was read; a value of another kind than REG_SZ is read too but leaves `KeyVal`
// empty. On false `KeyVal` is empty. The key is opened read-only (KeyReadAccess).
bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

// The search of the System Information tool: the tool's path from "SOFTWARE\Microsoft\Shared
// Tools\MSINFO", value "PATH"; failing that, its folder from "SOFTWARE\Microsoft\Shared Tools
// Location", value "MSINFO", with "\MSINFO32.EXE" appended when that file exists. True when the
// tool was started; once the first value has been read, the second is not looked at, even when
// the first path cannot be started.
bool FindAndStartSystemInfo(Registry& registry, ProgramStarter& starter);

} // namespace zorvel
