// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
// Which Windows paths name a file on a disk, in their long form, and where a
// symbolic link points.
//
// Every path is made absolute and given to the system in its long form,
// \\?\C:\... or \\?\UNC\server\share\..., so a path of more than 260
// characters works whatever the system's long-path policy. Before that, a
// name that Windows would open as something other than a file on a disk is
// refused: a device name (CON, NUL, COM1, con.dat, ...) in any folder, the
// device namespace (\\.\..., \\?\GLOBALROOT...) and pipes.
#include "WindowsPath.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>
#include <winioctl.h>

namespace zub {

namespace {

wchar_t upperAscii(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

bool sameAscii(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](wchar_t x, wchar_t y) { return upperAscii(x) == upperAscii(y); });
}

bool startsWithAscii(std::wstring_view text, std::wstring_view start) {
    return text.size() >= start.size() && sameAscii(text.substr(0, start.size()), start);
}

bool isDriveLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

std::wstring_view lastComponent(std::wstring_view path) {
    const std::size_t slash = path.find_last_of(L"\\:");
    return slash == std::wstring_view::npos ? path : path.substr(slash + 1);
}

// Windows opens these names as devices in every folder, in any letter case,
// whatever follows a dot or a colon, and with spaces or dots at the end:
// "nul.txt" and "Con .dat." are the devices NUL and CON, not files. Some
// Windows versions no longer read every such name as a device, but a file
// of that name could not be opened by most programs either.
bool isDeviceName(std::wstring_view name) {
    name = name.substr(0, std::min(name.find_first_of(L".:"), name.size()));
    while (!name.empty() && name.back() == L' ')
        name.remove_suffix(1);
    for (const std::wstring_view device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (sameAscii(name, device))
            return true;
    if (name.size() != 4 || !(startsWithAscii(name, L"COM") || startsWithAscii(name, L"LPT")))
        return false;
    // A digit, or one of the superscript digits that Windows also takes.
    const wchar_t number = name[3];
    return (number >= L'0' && number <= L'9') || number == L'\u00b9' || number == L'\u00b2' ||
           number == L'\u00b3';
}

std::wstring fullPathName(const std::wstring& path) {
    DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    for (int attempt = 0; size != 0 && attempt < 3; ++attempt) {
        std::wstring full(size, L'\0');
        const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
        if (length < size) {
            full.resize(length);
            return full;
        }
        size = length; // the current folder changed meanwhile
    }
    return {};
}

// A long-form path that names a file on a drive or a share: \\?\C:\... or
// \\?\UNC\server\share\.... Anything else under \\?\ is the device namespace
// (GLOBALROOT, volumes, pipes). A colon past the drive's would name a
// stream of a file, or a device; a share named pipe or mailslot is a pipe.
bool isDiskPath(std::wstring_view path) {
    if (!startsWithAscii(path, L"\\\\?\\") || isDeviceName(lastComponent(path)))
        return false;
    const std::wstring_view rest = path.substr(4);
    if (rest.size() >= 3 && isDriveLetter(rest[0]) && rest[1] == L':' && rest[2] == L'\\')
        return rest.find(L':', 2) == std::wstring_view::npos;
    if (!startsWithAscii(rest, L"UNC\\") || rest.find(L':') != std::wstring_view::npos)
        return false;
    const std::wstring_view unc = rest.substr(4);
    const std::size_t serverEnd = unc.find(L'\\');
    if (serverEnd == 0 || serverEnd == std::wstring_view::npos)
        return false;
    const std::wstring_view server = unc.substr(0, serverEnd);
    const std::wstring_view afterServer = unc.substr(serverEnd + 1);
    const std::wstring_view share = afterServer.substr(0, afterServer.find(L'\\'));
    return server != L"." && server != L"?" && !share.empty() && !sameAscii(share, L"pipe") &&
           !sameAscii(share, L"mailslot");
}

} // namespace

std::wstring diskPath(std::wstring path) {
    if (path.empty() || path.find(L'\0') != std::wstring::npos)
        return {};
    std::replace(path.begin(), path.end(), L'/', L'\\');
    if (isDeviceName(lastComponent(path)))
        return {};
    std::wstring full;
    if (startsWithAscii(path, L"\\\\?\\") || startsWithAscii(path, L"\\??\\")) {
        full = L"\\\\?\\" + path.substr(4);
    } else if (startsWithAscii(path, L"\\\\.\\") || path == L"\\\\." || path == L"\\\\?") {
        return {};
    } else {
        full = fullPathName(path);
        // The system itself may make a device path of a name: \\.\COM1.
        if (full.size() < 3 || startsWithAscii(full, L"\\\\.\\") ||
            startsWithAscii(full, L"\\\\?\\"))
            return {};
        if (full[0] == L'\\' && full[1] == L'\\')
            full = L"\\\\?\\UNC\\" + full.substr(2);
        else
            full = L"\\\\?\\" + full;
    }
    return isDiskPath(full) ? full : std::wstring();
}

namespace {

// The part of a symbolic link's reparse data that says where it points.
struct SymbolicLinkData {
    ULONG tag;
    USHORT dataLength;
    USHORT reserved;
    USHORT substituteOffset;
    USHORT substituteLength;
    USHORT printOffset;
    USHORT printLength;
    ULONG flags;
    // The names follow.
};

// What a reparse point is: a symbolic link with where it points, in the
// long form (empty when that is no place for a file), or something else.
struct ReparsePoint {
    bool read = false;
    bool symbolicLink = false;
    std::wstring target;
};

// The point is opened as itself, never what it points to.
ReparsePoint readReparsePoint(const std::wstring& path) {
    ReparsePoint point;
    const HANDLE handle = ::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return point;
    std::vector<unsigned char> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    const bool read = ::DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                                        static_cast<DWORD>(buffer.size()), &got, nullptr) != 0;
    ::CloseHandle(handle);
    SymbolicLinkData data;
    if (!read || got < sizeof data.tag)
        return point;
    std::memcpy(&data, buffer.data(), std::min<std::size_t>(got, sizeof data));
    point.symbolicLink = data.tag == IO_REPARSE_TAG_SYMLINK;
    if (!point.symbolicLink) {
        point.read = true;
        return point;
    }
    if (got < sizeof data || sizeof data + data.substituteOffset + data.substituteLength > got)
        return point;
    point.read = true;
    std::wstring target(data.substituteLength / sizeof(wchar_t), L'\0');
    std::memcpy(target.data(), buffer.data() + sizeof data + data.substituteOffset,
                target.size() * sizeof(wchar_t));
    if ((data.flags & SYMLINK_FLAG_RELATIVE) == 0) {
        point.target = diskPath(std::move(target)); // \??\C:\... is the long form too
        return point;
    }
    // Relative to the link's folder, or with a leading backslash to its
    // drive or share. The plain form lets the system resolve "..".
    std::wstring base = path.substr(0, path.rfind(L'\\'));
    base = startsWithAscii(base, L"\\\\?\\UNC\\") ? L"\\\\" + base.substr(8) : base.substr(4);
    if (!target.empty() && (target[0] == L'\\' || target[0] == L'/')) {
        if (base[0] == L'\\')
            base.resize(std::min(base.find(L'\\', base.find(L'\\', 2) + 1), base.size()));
        else
            base.resize(2);
        point.target = diskPath(base + target);
    } else {
        point.target = diskPath(base + L'\\' + target);
    }
    return point;
}

} // namespace

bool resolveTarget(std::wstring path, std::wstring& target) {
    for (int depth = 0; depth < 40 && !path.empty(); ++depth) {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            if (::GetLastError() != ERROR_FILE_NOT_FOUND)
                return false; // also a missing folder: nothing can be made there
            target = std::move(path);
            return true;
        }
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
            target = std::move(path);
            return true;
        }
        ReparsePoint point = readReparsePoint(path);
        if (!point.read)
            return false;
        if (!point.symbolicLink) {
            target = std::move(path);
            return true;
        }
        path = std::move(point.target); // empty for a link to a device or pipe
    }
    return false; // a loop of links, or a link to no file
}

} // namespace zub
