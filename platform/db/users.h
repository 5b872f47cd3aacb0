// The users of an installation and their passwords, on both engines.
//
// PostgreSQL: the application's users are the server's login roles; the
// server checks their passwords at every connection. Administrators are the
// superusers, the roles that may create roles (the security administrators)
// and the owner of the installation database.
//
// Embedded engine: SQLite has no users of its own, so a small store stands
// in for them: the file "users.sqlite" beside the company-year databases.
// One row per user: the name (unique without regard to case, Serbian letters
// too), a salted password hash (PBKDF2-HMAC-SHA256, a random 16-byte salt per
// password) and an administrator flag. The password itself is never stored,
// logged or put in a message.
#pragma once
#include <memory>
#include <string>

#include "platform/db/engine.h"

namespace dh::db {

// The one answer to a refused sign-in, the same for an unknown user and a
// wrong password, so that it does not tell which names exist.
inline constexpr const char* kWrongLogin = "Pogrešno korisničko ime ili lozinka.";

// The embedded installation's users. A store belongs to one thread; several
// stores (threads, processes) may work on one file at once.
class UserStore {
public:
    // The store's file name in its folder.
    static constexpr const char* kFileName = "users.sqlite";

    // Opens the store of a folder (the data folder when empty), creating the
    // folder and the file when missing. Throws DbError.
    explicit UserStore(const std::string& folder = {});
    ~UserStore();
    UserStore(const UserStore&) = delete;
    UserStore& operator=(const UserStore&) = delete;

    // The store's file in a folder (the data folder when empty).
    static std::string pathIn(const std::string& folder = {});
    // True when the folder's store exists and holds at least one user; reads
    // without creating anything.
    static bool hasUsers(const std::string& folder = {});

    // What a sign-in found.
    struct SignIn {
        bool administrator = false;
        bool firstUser = false;  // the name and password just became the first user
    };
    // Checks a user's password. While the store has no user at all, the name
    // and password become its first user, an administrator (two first
    // sign-ins at once make one user; the other is checked against it).
    // Throws DbError "28000" with kWrongLogin for an unknown name or a wrong
    // password alike, "28000" asking for the name or the first password when
    // one is empty.
    SignIn signIn(const std::string& name, const std::string& password);

    // Adds a user. The caller has made sure that the acting user may (an
    // administrator). Throws DbError "22023" for an empty name or password,
    // a duplicate-key DbError ("23000") when the name is taken in any case.
    void addUser(const std::string& name, const std::string& password, bool administrator);

    // Changes a user's password after checking the old one. Throws DbError
    // "28000" (kWrongLogin) when the name or the old password is wrong,
    // "22023" when the new one is empty; the password is then unchanged.
    void changePassword(const std::string& name, const std::string& oldPassword, const std::string& newPassword);

    // True when the user exists and is an administrator.
    bool isAdministrator(const std::string& name);

    // Number of users.
    int count();

private:
    std::unique_ptr<Connection> conn_;
};

// True when the owner string's user administers its installation: on
// SQLite the administrator flag of the data folder's store (false for a user
// not in it), on PostgreSQL the roles named above. Throws DbError when the
// server refuses the login.
bool isAdministrator(const OwnerString& owner);

// Changes the password of the owner string's user from owner.password to
// newPassword, checking the old one first: on SQLite in the data folder's
// store, on PostgreSQL on the server (see postgres::changePassword). Throws
// DbError ("28000" for a wrong old password on SQLite, the server's error on
// PostgreSQL, "22023" for an empty new password).
void changePassword(const OwnerString& owner, const std::string& newPassword);

}  // namespace dh::db
