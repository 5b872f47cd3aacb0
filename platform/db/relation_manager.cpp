// The relation manager: relation registration, the open and close walks,
// and change and deletion under the referential rules, framed in one
// transaction per operation.
#include "platform/db/relation_manager.h"

#include <algorithm>

#include "platform/db/scoped.h"
#include "platform/rt/errors.h"
#include "platform/rt/text.h"

namespace dh::db {

namespace {

thread_local long t_walkStamp = 0;

bool acts(int rule) { return rule == RuleClear || rule == RuleRestrict || rule == RuleCascade; }

// Whether a field holds a value, compared the way keys compare: text
// without trailing blanks (and case when noCase), numbers by value.
bool sameValue(const Field& f, const FieldValue& v, bool noCase) {
    if (f.isText()) {
        const std::string* s = std::get_if<std::string>(&v);
        const std::string other = s ? *s : std::string();
        if (noCase) return rt::compareNoCase(f.text(), other) == 0;
        return rt::clip(f.text()) == rt::clip(other);
    }
    if (auto d = std::get_if<rt::Decimal>(&v)) return f.toDecimal() == *d;
    if (auto i = std::get_if<int64_t>(&v)) return f.toDouble() == static_cast<double>(*i);
    if (auto r = std::get_if<double>(&v)) return f.toDouble() == *r;
    return false;
}

// Copies a value between fields of possibly different types and widths.
void copyValue(Field& to, const Field& from) {
    if (to.isText() || from.isText()) to.setText(from.isText() ? rt::clip(from.text()) : from.text());
    else if (to.type() == FieldType::Decimal || from.type() == FieldType::Decimal) to.setDecimal(from.toDecimal());
    else to.setDouble(from.toDouble());
}

void copyValue(Field& to, const FieldValue& v) {
    if (auto s = std::get_if<std::string>(&v)) to.setText(rt::clip(*s));
    else if (auto d = std::get_if<rt::Decimal>(&v)) to.setDecimal(*d);
    else if (auto i = std::get_if<int64_t>(&v)) to.setDouble(static_cast<double>(*i));
    else if (auto r = std::get_if<double>(&v)) to.setDouble(*r);
}

}  // namespace

// The transaction of one Update or Delete (none when framing is off).
struct RelationManager::Framing {
    std::unique_ptr<Transaction> tx;

    void rollback() {
        if (tx) tx->Rollback();
    }
    // Commits; false (and everything rolled back) when a commit fails.
    bool commit(std::string& error) {
        if (!tx || tx->Commit()) return true;
        error = tx->EngineMessage();
        return false;
    }
};

RelationManager::RelationManager(std::unique_ptr<FileManager> fileManager, RelateRefBase* relateRef)
    : owned_(std::move(fileManager)), relateRef_(relateRef) {}

RelationManager::~RelationManager() = default;

// ---- set-up ----

void RelationManager::StartUp() {
    if (owned_) owned_->Init();
    Init(owned_.get(), true);
}

void RelationManager::Init(FileManager* fm, bool useLogout) {
    Me = fm;
    relations_.clear();
    UseLogout = useLogout;
    LogoutTimeout = 2;
    DeferedRelationsDone = false;
}

void RelationManager::Kill() {
    if (owned_) owned_->Kill();
    relations_.clear();
    DeferedRelationsDone = false;
    if (relateRef_ && relateRef_->get() == this) relateRef_->set(nullptr);
    owned_.reset();
    Me = nullptr;
}

// ---- registration ----

void RelationManager::AddRelation(RelationManager& related) {
    Relation r;
    r.related = &related;
    relations_.push_back(std::move(r));
}

void RelationManager::AddRelation(RelationManager& related, int updateRule, int deleteRule, Key& relatedKey) {
    Relation r;
    r.related = &related;
    r.isDefinition = true;
    r.relatedKey = &relatedKey;
    r.updateRule = static_cast<uint8_t>(updateRule);
    r.deleteRule = static_cast<uint8_t>(deleteRule);
    relations_.push_back(std::move(r));
}

void RelationManager::AddRelation(RelationManager& related, int updateRule, int deleteRule, Key& relatedKey,
                                  std::initializer_list<std::pair<Field*, Field*>> links) {
    AddRelation(related, updateRule, deleteRule, relatedKey);
    for (const auto& [mine, other] : links) AddRelationLink(*mine, *other);
}

void RelationManager::AddRelationLink(Field& mine, Field& other) {
    if (relations_.empty() || !relations_.back().isDefinition) return;
    relations_.back().links.push_back({&mine, &other, mine.get()});
}

void RelationManager::DeferedAddRelations() {
    if (list_) list_(*this);
}

void RelationManager::EnsureRelations() {
    if (DeferedRelationsDone) return;
    DeferedRelationsDone = true;
    DeferedAddRelations();
}

// ---- queries ----

Relation* RelationManager::GetRelation(RelationManager& other) {
    EnsureRelations();
    for (Relation& r : relations_)
        if (r.related == &other) return &r;
    return nullptr;
}

int RelationManager::GetRelationType(RelationManager& other) {
    Relation* r = GetRelation(other);
    if (!r) return -1;
    return r->isDefinition ? 1 : 0;
}

int RelationManager::GetNbRelations() {
    EnsureRelations();
    return static_cast<int>(relations_.size());
}

int RelationManager::GetNbFiles() { return GetNbRelations() + 1; }

std::vector<std::pair<Field*, Field*>> RelationManager::ListLinkingFields(RelationManager& other) {
    std::vector<std::pair<Field*, Field*>> out;
    if (Relation* r = GetRelation(other); r && r->isDefinition) {
        for (const RelationLink& l : r->links) out.push_back({l.mine, l.other});
        return out;
    }
    if (Relation* r = other.GetRelation(*this); r && r->isDefinition)
        for (const RelationLink& l : r->links) out.push_back({l.other, l.mine});
    return out;
}

// ---- open and close walks ----

int RelationManager::OpenWalk(long stamp, bool forcing) {
    if (LastTouched == stamp) return LevelOk;
    LastTouched = stamp;
    if (int r = Me->Open()) return r;
    EnsureRelations();
    for (Relation& e : relations_) {
        RelationManager* rel = e.related;
        if (!rel || !rel->Me || rel->LastTouched == stamp) continue;
        const int before = rel->Me->UseCount();
        int r = LevelOk;
        if (forcing) {
            r = rel->OpenWalk(stamp, true);
        } else {
            rel->LastTouched = stamp;
            r = rel->Me->Open();
        }
        if (rel->Me->UseCount() > before) ++e.openCount;
        if (r) return r;
    }
    return LevelOk;
}

void RelationManager::CloseWalk(long stamp) {
    if (LastTouched == stamp) return;
    LastTouched = stamp;
    for (Relation& e : relations_) {
        if (e.openCount <= 0 || !e.related || !e.related->Me) continue;
        e.related->CloseWalk(stamp);
        --e.openCount;
    }
    Me->Close();
}

int RelationManager::Open() {
    const long stamp = ++t_walkStamp;
    return OpenWalk(stamp, ForcingOpen);
}

int RelationManager::Close() {
    const long stamp = ++t_walkStamp;
    CloseWalk(stamp);
    return LevelOk;
}

// ---- transactions ----

void RelationManager::EnlistForUpdate(std::vector<RelationManager*>& out) {
    if (std::find(out.begin(), out.end(), this) != out.end()) return;
    out.push_back(this);
    EnsureRelations();
    for (Relation& e : relations_)
        if (e.isDefinition && (e.updateRule == RuleClear || e.updateRule == RuleCascade))
            e.related->EnlistForUpdate(out);
}

void RelationManager::EnlistForDelete(std::vector<RelationManager*>& out) {
    if (std::find(out.begin(), out.end(), this) != out.end()) return;
    out.push_back(this);
    EnsureRelations();
    for (Relation& e : relations_) {
        if (!e.isDefinition) continue;
        if (e.deleteRule == RuleCascade) e.related->EnlistForDelete(out);
        else if (e.deleteRule == RuleClear) e.related->EnlistForUpdate(out);
    }
}

// Starts the transaction over the enlisted tables and locks them, waiting at
// most LogoutTimeout seconds. 0, or 5 after message 27.
int RelationManager::Frame(std::vector<RelationManager*>& tables, Framing& framing) {
    const int waitMs = LogoutTimeout * 1000;
    // An alias that is not open takes part through the aliased table's file
    // manager (ALIASEDFILE), when that one is in use: the same stored table,
    // so its connection and lock cover the alias's writes, and the alias
    // stays unopened until it is used.
    auto managerOf = [](RelationManager* t) {
        FileManager* fm = t->Me;
        if (FileManager* aliased = fm->AliasedFile(); aliased && !fm->IsOpen() && aliased->UseCount() > 0)
            fm = aliased;
        return fm;
    };
    // Every table is made usable (and a missing one created) before the
    // transaction starts, so that no creation is undone by its rollback
    // while the file manager goes on taking the table for open.
    std::vector<FileManager*> members;
    std::vector<RelationManager*> owners;
    for (RelationManager* t : tables) {
        if (!t->UseLogout || !t->Me) continue;
        FileManager* fm = managerOf(t);
        if (int r = fm->MakeUsable()) return r;
        if (!fm->TransactionConnection()) {
            // This table's driver cannot take part: it goes without.
            t->UseLogout = false;
            continue;
        }
        members.push_back(fm);
        owners.push_back(t);
    }
    framing.tx = std::make_unique<Transaction>(members, waitMs);
    if (*framing.tx) return LevelOk;
    RelationManager* failed = this;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i] == framing.tx->FailedTable()) failed = owners[i];
    failed->Me->Throw(rt::msg::TransactionFailed, {}, framing.tx->EngineMessage());
    return LevelFailed;
}

// ---- use ----

void RelationManager::Save() {
    EnsureRelations();
    for (Relation& e : relations_)
        for (RelationLink& l : e.links) l.baseline = l.mine->get();
    if (auto* o = threadChangeObserver()) o->snapshot(Me->Record());
}

int RelationManager::Insert() { return Me->Insert(); }

bool RelationManager::LinkedFieldsChanged(const Relation& r) const {
    const bool noCase = r.relatedKey && r.relatedKey->isNoCase();
    for (const RelationLink& l : r.links)
        if (!sameValue(*l.mine, l.baseline, noCase)) return true;
    return false;
}

int RelationManager::ThroughAliased(bool update, bool fromForm, bool ask) {
    RelationManager& main = *AliasFile;
    Table& mine = Me->Record();
    Table& theirs = main.Me->Record();
    const RecordImage savedTheirs = theirs.save();
    const RowId position = Me->Position();
    main.Open();
    int result = LevelOk;
    if (main.Me->Reget(position) != LevelOk) {
        Me->Throw(update ? rt::msg::UpdateError : rt::msg::DeleteError, {}, "the record is no longer there");
        result = LevelFailed;
    } else if (update) {
        main.Save();  // the row as stored: the baseline of the linked fields
        theirs.restore(mine.save());
        result = main.Update(fromForm);
        mine.restore(theirs.save());  // linked fields a rule put back
        if (result == LevelOk) Me->Reget(main.Me->Position());
    } else {
        if (ask && Me->Throw(rt::msg::ConfirmDelete) != LevelOk) {
            result = LevelCancelled;
        } else {
            result = main.Delete(false);
        }
    }
    main.Close();
    theirs.restore(savedTheirs);
    return result;
}

int RelationManager::Update(bool fromForm) {
    if (AliasFile && AliasFile != this) return ThroughAliased(true, fromForm, false);
    const long stamp = ++t_walkStamp;
    int result = OpenWalk(stamp, true);
    if (result) {
        Close();
        if (auto* o = threadChangeObserver()) o->changed(Me->Record());
        return result;
    }
    Framing framing;
    if (UseLogout) {
        std::vector<RelationManager*> tables;
        EnlistForUpdate(tables);
        result = Frame(tables, framing);
    }
    if (result == LevelOk) {
        result = Me->TryUpdate();
        if (result) {
            framing.rollback();
            const FileError& err = Me->LastError();
            if (err.code == rt::errcode::FieldCheck) {
                // The failing field check has shown its own message.
                result = LevelFailed;
            } else if (err.code == rt::msg::ChangedByOther) {
                Me->Throw(fromForm ? rt::msg::ChangedByOtherForm : rt::msg::ChangedByOther);
                result = LevelFailed;
            } else if (err.code == rt::errcode::DuplicateKey) {
                Me->Throw(rt::msg::DuplicateKey, {});
                result = LevelRetry;
            } else {
                Me->Throw(rt::msg::UpdateError, {}, err.driverMessage);
                result = LevelRetry;
            }
        }
    }
    if (result == LevelOk) {
        for (Relation& e : relations_) {
            if (!e.isDefinition || !acts(e.updateRule) || !LinkedFieldsChanged(e)) continue;
            result = e.related->UpdateSecondaryIn(*e.relatedKey, e.links, e.updateRule, framing);
            if (result) {
                // The row's linked fields take their former values again.
                for (RelationLink& l : e.links) copyValue(*l.mine, l.baseline);
                break;
            }
        }
    }
    if (result == LevelOk) {
        std::string error;
        if (!framing.commit(error)) {
            Me->Throw(rt::msg::TransactionFailed, {}, error);
            result = LevelFailed;
        }
    }
    Close();
    if (auto* o = threadChangeObserver()) o->changed(Me->Record());
    return result;
}

int RelationManager::Delete(bool ask) {
    if (AliasFile && AliasFile != this) return ThroughAliased(false, false, ask);
    if (ask && Me->Throw(rt::msg::ConfirmDelete) != LevelOk) return LevelCancelled;
    const RowId position = Me->Position();
    int result = LevelOk;
    for (;;) {
        const long stamp = ++t_walkStamp;
        result = OpenWalk(stamp, true);
        if (result) {
            Close();
            break;
        }
        Framing framing;
        if (UseLogout) {
            std::vector<RelationManager*> tables;
            EnlistForDelete(tables);
            result = Frame(tables, framing);
            if (result) {
                // No transaction: message 27 has been shown; no retry offered.
                Close();
                break;
            }
        }
        if (result == LevelOk && Me->Reget(position) != LevelOk) {
            framing.rollback();
            Me->Throw(rt::msg::DeleteError, {}, "the record is no longer there");
            result = LevelFailed;
        }
        bool childRefused = false;
        if (result == LevelOk) {
            for (Relation& e : relations_) {
                if (!e.isDefinition || !acts(e.deleteRule)) continue;
                result = e.related->DeleteSecondaryIn(*e.relatedKey, e.links, e.deleteRule, framing);
                if (result) {
                    childRefused = true;
                    break;
                }
            }
        }
        if (result == LevelOk) {
            if (Me->TryDelete() != LevelOk) {
                framing.rollback();
                Me->Throw(rt::msg::DeleteError, {}, Me->LastError().driverMessage);
                result = LevelFailed;
            } else {
                std::string error;
                if (!framing.commit(error)) {
                    Me->Throw(rt::msg::TransactionFailed, {}, error);
                    result = LevelFailed;
                }
            }
        }
        Close();
        if (result == LevelOk || childRefused) break;
        if (Me->Throw(rt::msg::RetryDelete) != LevelOk) break;
    }
    if (auto* o = threadChangeObserver()) o->deleted(Me->Record());
    return result;
}

int RelationManager::UpdateSecondary(Key& key, std::vector<RelationLink>& links, int rule) {
    Framing none;
    return UpdateSecondaryIn(key, links, rule, none);
}

int RelationManager::DeleteSecondary(Key& key, std::vector<RelationLink>& links, int rule) {
    Framing none;
    return DeleteSecondaryIn(key, links, rule, none);
}

// Positions the child's reading on the rows linked to `values` (the linked
// fields first, the key's other components at their lowest).
static void positionOnLinked(FileManager& fm, Key& key, std::vector<RelationLink>& links, bool baseline) {
    fm.Record().clear();
    for (RelationLink& l : links) {
        if (baseline) copyValue(*l.other, l.baseline);
        else copyValue(*l.other, *l.mine);
    }
    for (size_t i = links.size(); i < key.parts().size(); ++i) {
        Field* f = key.parts()[i].field;
        if (key.parts()[i].descending) f->clearHigh();
        else f->clearLow();
    }
    fm.Set(key, true);
}

// Whether the child's stored table is missing (then it holds no linked
// rows, and it is not created inside the transaction for nothing).
static bool storedTableMissing(FileManager& fm) {
    if (fm.IsOpen() || !fm.Create) return false;
    try {
        Driver* d = fm.GetDriver();
        return d && !d->exists();
    } catch (const DbError&) {
        return false;
    }
}

int RelationManager::UpdateSecondaryIn(Key& key, std::vector<RelationLink>& links, int rule, Framing& framing) {
    if (storedTableMissing(*Me)) return LevelOk;
    if (int r = Me->MakeUsable()) {
        framing.rollback();
        return r == LevelOk ? LevelFailed : r;
    }
    int saved = Me->SaveFile();
    positionOnLinked(*Me, key, links, true);
    const bool noCase = key.isNoCase();
    int result = LevelOk;
    for (;;) {
        const int r = Me->TryNext();
        if (r != LevelOk) {
            if (Me->LastError().code != rt::errcode::NotFound) {
                framing.rollback();
                Me->Throw(rt::msg::UpdateError, {}, Me->LastError().driverMessage);
                result = LevelFailed;
            }
            break;
        }
        bool linked = true;
        for (const RelationLink& l : links)
            if (!sameValue(*l.other, l.baseline, noCase)) linked = false;
        if (!linked) break;
        Save();
        if (rule == RuleRestrict) {
            framing.rollback();
            Me->Throw(rt::msg::RestrictUpdate);
            result = LevelFailed;
            break;
        }
        for (RelationLink& l : links) {
            if (rule == RuleClear) l.other->clear();
            else copyValue(*l.other, *l.mine);
        }
        if (ChildRowStep(framing) != LevelOk) {
            result = LevelFailed;
            break;
        }
    }
    Me->RestoreFile(saved, true);
    return result;
}

// Writes the child's current row after its own children have followed the
// change of its linked fields.
int RelationManager::ChildRowStep(Framing& framing) {
    for (Relation& e : relations_) {
        if (!e.isDefinition || !acts(e.updateRule) || !LinkedFieldsChanged(e)) continue;
        if (e.related->UpdateSecondaryIn(*e.relatedKey, e.links, e.updateRule, framing) != LevelOk)
            return LevelFailed;
    }
    const int r = Me->TryUpdate();
    if (r != LevelOk) {
        framing.rollback();
        const FileError& err = Me->LastError();
        if (err.code == rt::msg::ChangedByOther) Me->Throw(rt::msg::ChangedByOther);
        else if (err.code == rt::errcode::DuplicateKey) Me->Throw(rt::msg::DuplicateKey, {});
        else Me->Throw(rt::msg::UpdateError, {}, err.driverMessage);
        return LevelFailed;
    }
    return LevelOk;
}

int RelationManager::DeleteSecondaryIn(Key& key, std::vector<RelationLink>& links, int rule, Framing& framing) {
    if (storedTableMissing(*Me)) return LevelOk;
    if (int r = Me->MakeUsable()) {
        framing.rollback();
        return r;
    }
    int saved = Me->SaveFile();
    positionOnLinked(*Me, key, links, false);
    const bool noCase = key.isNoCase();
    int result = LevelOk;
    for (;;) {
        const int r = Me->TryNext();
        if (r != LevelOk) {
            if (Me->LastError().code != rt::errcode::NotFound) {
                framing.rollback();
                Me->Throw(rt::msg::DeleteError, {}, Me->LastError().driverMessage);
                result = LevelFailed;
            }
            break;
        }
        bool linked = true;
        for (const RelationLink& l : links)
            if (!sameValue(*l.other, l.mine->get(), noCase)) linked = false;
        if (!linked) break;
        if (rule == RuleRestrict) {
            framing.rollback();
            Me->Throw(rt::msg::RestrictDelete);
            result = LevelFailed;
            break;
        }
        if (rule == RuleClear) {
            Save();
            for (RelationLink& l : links) l.other->clear();
            if (ChildRowStep(framing) != LevelOk) {
                result = LevelFailed;
                break;
            }
            continue;
        }
        // Cascade: the child's own subtree first, then the child row.
        EnsureRelations();
        for (Relation& e : relations_) {
            if (!e.isDefinition || !acts(e.deleteRule)) continue;
            result = e.related->DeleteSecondaryIn(*e.relatedKey, e.links, e.deleteRule, framing);
            if (result) break;
        }
        if (result) break;
        if (Me->TryDelete() != LevelOk) {
            framing.rollback();
            Me->Throw(rt::msg::DeleteError, {}, Me->LastError().driverMessage);
            result = LevelFailed;
            break;
        }
    }
    Me->RestoreFile(saved, true);
    return result;
}

}  // namespace dh::db
