// NoSpaceLeft: a full disk as SQLite meets it on a real one: while an instance lives, every write
// to a database file that this process opens fails as ENOSPC makes it fail (SQLITE_FULL). A file
// size limit cannot stand in for that: it fails writes with EFBIG, which SQLite reports as an I/O
// error.
//
// Use: { test::NoSpaceLeft full; ...open and flush stores... } Files are opened through SQLite's
// own file system with a layer that refuses writes while an instance lives; files opened
// meanwhile write again once it is gone. One at a time, frame thread only.
#pragma once

namespace test {

class NoSpaceLeft {
public:
    NoSpaceLeft();
    ~NoSpaceLeft();
    NoSpaceLeft(const NoSpaceLeft&) = delete;
    NoSpaceLeft& operator=(const NoSpaceLeft&) = delete;
};

} // namespace test
