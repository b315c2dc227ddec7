#pragma once
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace washtown::testing {

// A tmpfs of a few hundred kilobytes mounted on a folder of its own, so a test
// can fill it or make it read-only. Mounting needs root; `reason` says why
// not otherwise, and the test skips with it.
class SmallFilesystem {
public:
    SmallFilesystem(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        const std::string options = "size=" + std::to_string(bytes);
        if (mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0) mounted_ = true;
        else reason_ = "cannot mount a small filesystem here (" + std::string(std::strerror(errno)) + "; needs root)";
    }
    ~SmallFilesystem() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Writes filler until the filesystem refuses another byte.
    void Fill() {
        std::ofstream filler(folder_ / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
        filler.close();
        // Whatever part of a block still fits.
        std::ofstream tail(folder_ / "filler-tail", std::ios::binary);
        while (tail.put('x') && tail.flush()) {
        }
    }
    void Free() {
        std::filesystem::remove(folder_ / "filler");
        std::filesystem::remove(folder_ / "filler-tail");
    }
    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = readOnly ? MS_REMOUNT | MS_RDONLY : MS_REMOUNT;
        return mount("tmpfs", folder_.c_str(), "tmpfs", flags, nullptr) == 0;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string reason_;
};

}  // namespace washtown::testing
