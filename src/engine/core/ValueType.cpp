/*
 * Builds the field list of a record type and finds each field's address in a live record. A class
 * takes over copies of its base's fields, each with one more upcast in front, so a walker needs no
 * knowledge of inheritance.
 */
#include "engine/core/ValueType.h"

#include <cstring>

namespace Engine {

void* Field::In(void* record) const {
    for (const Upcast upcast : m_Upcasts) record = upcast(record);
    return m_Locate(record, m_Member);
}

Field& Field::Mark(std::any mark) {
    m_Marks.push_back(std::move(mark));
    return *this;
}

const Field* RecordType::FindField(std::string_view name) const {
    for (const Field& field : m_Fields) {
        if (field.m_Name == name) return &field;
    }
    return nullptr;
}

void RecordType::RunBeforeStore(void* record) const {
    for (const Hook& hook : m_BeforeStore) hook(record);
}

void RecordType::RunAfterLoad(void* record) const {
    for (const Hook& hook : m_AfterLoad) hook(record);
}

Field& RecordType::AddField(std::string_view name, const ValueType& (*type)(), Field::Locate locate,
                            const void* member) {
    Field& field = m_Fields.emplace_back();
    field.m_Name = name;
    field.m_Type = type;
    field.m_Locate = locate;
    std::memcpy(field.m_Member, member, sizeof field.m_Member);
    return field;
}

void RecordType::AddBase(const RecordType& base, Field::Upcast upcast) {
    for (const Field& inherited : base.m_Fields) {
        Field& field = m_Fields.emplace_back(inherited);
        // `In` runs the upcasts from the front, so the step from the derived class must precede
        // those the base's field already had.
        field.m_Upcasts.insert(field.m_Upcasts.begin(), upcast);
    }
    // Keeps a reference to `base`, which must therefore outlive this type. Fields and hooks are
    // taken as they stand now, so a base has to be complete before it is added.
    if (!base.m_BeforeStore.empty()) AddBeforeStore([&base, upcast](void* self) { base.RunBeforeStore(upcast(self)); });
    if (!base.m_AfterLoad.empty()) AddAfterLoad([&base, upcast](void* self) { base.RunAfterLoad(upcast(self)); });
}

void RecordType::AddBeforeStore(Hook hook) {
    m_BeforeStore.push_back(std::move(hook));
}

void RecordType::AddAfterLoad(Hook hook) {
    m_AfterLoad.push_back(std::move(hook));
}

}  // namespace Engine
