// The relation manager (RELATIONMANAGER role): one per table per thread,
// reached through RELATE_<LABEL>. It holds the table's relations to other
// tables and applies their rules when a row is changed or deleted through it.
//
// A relation joins a parent to a child through pairs of linked fields. It is
// registered twice: in the parent as a definition (the child's manager, the
// child key whose leading components are the linked fields, the pairs, an
// update rule and a delete rule), in the child as a plain registration. The
// relations of a table are registered once per thread, by the first operation
// that needs them (DeferedAddRelations), from the list that the table's
// catalogue entry gives (DH_TABLE_RELATIONS in registry.h), one line each:
//
//     DH_TABLE_RELATIONS(NAZIVI) {
//         rm.AddRelation(*RELATE_SKPROMET, dh::db::RuleRestrict, dh::db::RuleRestrict,
//                        SKP.PO_ANALITICI, {{&NAZ.ANALITIKA, &SKP.ANALITIKA}});
//         rm.AddRelation(*RELATE_STANJA);
//     }
//
// Update and Delete run in one transaction over every table the rules may
// write (with a 2-second lock wait) and roll back whole on any failure; a
// restrict refusal shows message 36 (delete) or 37 (change), a transaction
// that cannot be framed message 27. An alias that is not open when the
// transaction enlists it takes part through the aliased table's file manager
// (its ALIASEDFILE), when that one is in use: the same stored table, on the
// same connection, so the alias is not opened for the framing alone.
//
// The caller must hold: the running thread owns this manager and every
// manager it is related to (RELATE references are per thread).
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/file_manager.h"
#include "platform/db/table.h"

namespace dh::db {

class RelationManager;

// Rule numbers of update and delete.
enum RelationRule : uint8_t {
    RuleNone = 0,
    RuleClear = 1,     // the child's linked fields are cleared
    RuleRestrict = 2,  // refused while a child row is linked (messages 37 / 36)
    RuleCascade = 3,   // the child's linked fields take the new values / the child rows are deleted
    RuleServer = 5,    // restrict left to the server: the client does nothing (4 and 6 likewise)
};

// One linked pair of a definition: this table's field, the related table's
// field, and the baseline copy of this table's field taken by Save().
struct RelationLink {
    Field* mine;
    Field* other;
    FieldValue baseline;
};

// One entry of a relation manager's list.
struct Relation {
    RelationManager* related = nullptr;
    bool isDefinition = false;      // false: plain registration
    Key* relatedKey = nullptr;      // definition: the child's key
    std::vector<RelationLink> links;
    uint8_t updateRule = RuleNone;
    uint8_t deleteRule = RuleNone;
    int openCount = 0;              // opens of the related table made by this entry
};

// The thread's reference to a table's relation manager (RELATE_<LABEL>),
// made on first use like ACCESS_<LABEL>.
class RelateRefBase : public ManagerRef<RelationManager> {
public:
    using ManagerRef::ManagerRef;
};
template <class T>
class RelateRef : public RelateRefBase {
public:
    using RelateRefBase::RelateRefBase;
};

class RelationManager {
public:
    // fileManager: the table's file manager object, owned from now on.
    // relateRef: the thread's RELATE reference, cleared by Kill (may be null).
    RelationManager(std::unique_ptr<FileManager> fileManager, RelateRefBase* relateRef);
    virtual ~RelationManager();
    RelationManager(const RelationManager&) = delete;
    RelationManager& operator=(const RelationManager&) = delete;

    // ---- set-up ----
    // The start routine (RELATE_<T>.Init): the file manager's Init, then the
    // base Init with it and transaction framing on.
    void StartUp();
    // Base Init: Me = fm, empty relation list, framing on/off, 2-second wait.
    void Init(FileManager* fm, bool useLogout);
    // Kills the file manager, drops the relations, clears RELATE, frees the
    // file manager object.
    virtual void Kill();
    // For an alias: the relation manager of the aliased table.
    // Makes this the relation manager of an alias: its changes and deletions
    // then obey the relations of the aliased table (ThroughAliased).
    void SetAlias(RelationManager* aliased) { AliasFile = aliased; }
    // The owned file manager object (before Init sets Me).
    FileManager* OwnedFileManager() const { return owned_.get(); }

    FileManager* Me = nullptr;
    RelationManager* AliasFile = nullptr;
    bool UseLogout = true;
    bool UseLogoutOnInsert = false;
    int LogoutTimeout = 2;  // seconds
    bool ForcingOpen = false;
    bool DeferedRelationsDone = false;
    long LastTouched = 0;

    // ---- registration ----
    // A plain registration: the other table holds the definition.
    void AddRelation(RelationManager& related);
    // A definition: the related (child) table, its rules and key.
    void AddRelation(RelationManager& related, int updateRule, int deleteRule, Key& relatedKey);
    // The same with its linked pairs (this table's field, child's field) in
    // the child key's order: one catalogue entry, one line.
    void AddRelation(RelationManager& related, int updateRule, int deleteRule, Key& relatedKey,
                     std::initializer_list<std::pair<Field*, Field*>> links);
    // Appends a pair to the definition added last.
    void AddRelationLink(Field& mine, Field& other);
    // Registers the table's relations (the catalogue list, then nothing of
    // its own). Called once per thread by the first operation that needs them.
    virtual void DeferedAddRelations();
    // Makes sure the relations are registered.
    void EnsureRelations();

    // ---- use ----
    // The baseline of the linked fields (and the change-tracking snapshot).
    virtual void Save();
    // Writes the current record and applies the update rules. fromForm: the
    // change comes from a form (message 7 becomes 8).
    virtual int Update(bool fromForm = false);
    // An alias's Update and Delete: the alias's current row is handed to the
    // aliased table's relation manager (its buffer saved and put back after),
    // so that the aliased table's update and delete rules apply.
    int ThroughAliased(bool update, bool fromForm, bool ask);
    // Deletes the current row and applies the delete rules; ask: confirm
    // with message 11 first.
    virtual int Delete(bool ask = true);
    // The file manager's insert; relations play no part.
    int Insert();
    // Opens / closes the table and its related tables (the whole reachable
    // graph after SetOpenRelated).
    int Open();
    int Close();
    void SetOpenRelated(bool on = true) { ForcingOpen = on; }

    // Child-side steps, called by the parent on the child's manager.
    int UpdateSecondary(Key& key, std::vector<RelationLink>& links, int rule);
    int DeleteSecondary(Key& key, std::vector<RelationLink>& links, int rule);

    // ---- queries ----
    // The linked pairs between this table and `other` (this side's field
    // first), from whichever side holds the definition; empty when unrelated.
    std::vector<std::pair<Field*, Field*>> ListLinkingFields(RelationManager& other);
    // 1 this side holds the definition, 0 plain registration, -1 none.
    int GetRelationType(RelationManager& other);
    Relation* GetRelation(RelationManager& other);
    int GetNbRelations();
    int GetNbFiles();
    const std::vector<Relation>& Relations() const { return relations_; }

    // The catalogue's relation list of this table (set by the registry).
    using RelationList = void (*)(RelationManager& rm);
    void SetRelationList(RelationList list) { list_ = list; }

private:
    struct Framing;
    int OpenWalk(long stamp, bool forcing);
    void CloseWalk(long stamp);
    void EnlistForUpdate(std::vector<RelationManager*>& out);
    void EnlistForDelete(std::vector<RelationManager*>& out);
    int Frame(std::vector<RelationManager*>& tables, Framing& framing);
    int ChildRowStep(Framing& framing);
    int UpdateSecondaryIn(Key& key, std::vector<RelationLink>& links, int rule, Framing& framing);
    int DeleteSecondaryIn(Key& key, std::vector<RelationLink>& links, int rule, Framing& framing);
    bool LinkedFieldsChanged(const Relation& r) const;

    std::unique_ptr<FileManager> owned_;
    RelateRefBase* relateRef_;
    std::vector<Relation> relations_;
    RelationList list_ = nullptr;
};

}  // namespace dh::db
