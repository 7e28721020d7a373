/*
 * Converts the catalogue to and from bytes: a magic number, then the fields in a fixed order.
 * CatalogueLayout serves both directions, visiting the same fields whether it is given a
 * RecordReader or a RecordWriter, so reading and writing cannot drift apart. The order of the
 * calls is therefore the file format itself, and moving, adding or removing a field makes files
 * already written unreadable or misread.
 */
#include "contract/catalogo_codec.h"

#include "contract/record_io.h"

namespace kvr {
namespace {

// Checked before anything else is read. It says nothing about the layout, so a changed layout
// under the same number still passes the check.
constexpr std::uint32_t Magic = 0x4B435435;

// The parameters are auto so that one lambda takes a const item when writing and a mutable one
// when reading.
constexpr auto ItemLayout = [](auto& io, auto& item) {
    io(item.Nome, item.Chave, item.Categoria, item.Tier, item.CustoTotal, item.Ativo);
    io.List(item.Componentes);
    io.List(item.Atributos);
    io.List(item.Passivas);
};

constexpr auto AbilityLayout = [](auto& io, auto& ability) {
    io(ability.Nome, ability.Chave, ability.Ultimate, ability.Descricao, ability.Lore,
       ability.RecargaTiques, ability.CustoDeCarga);
};

constexpr auto OperatorLayout = [](auto& io, auto& hero) {
    // This order differs from the one in OperadorDto, where Funcao, Lore and Historia come before
    // Rota. The order here is the one that counts for the bytes.
    io(hero.Id, hero.Nome, hero.Subtipo, hero.Rota, hero.Corporacao, hero.ChaveRetrato);
    io(hero.Vida, hero.Dano, hero.Blindagem, hero.Isolamento, hero.Carga, hero.Distancia);
    io(hero.Historia, hero.Funcao, hero.Lore);
    io(hero.Critico, hero.DanoCritico, hero.PerfuracaoCinetica, hero.PerfuracaoDeEnergia);
    io.List(hero.Kit, {}, AbilityLayout);
};

void CatalogueLayout(auto& stream, auto& catalogo) {
    stream(catalogo.Revisao, catalogo.Idioma);
    stream.List(catalogo.Itens, {}, ItemLayout);
    stream.List(catalogo.Operadores, {}, OperatorLayout);
    stream.List(catalogo.Modulos, {}, [](auto& io, auto& rune) {
        io(rune.Nome, rune.Chave, rune.Coluna, rune.Efeito, rune.Descricao);
    });
    stream.List(catalogo.Protocolos, {}, [](auto& io, auto& spell) {
        io(spell.Nome, spell.Chave, spell.Efeito, spell.Lore, spell.Descricao, spell.RecargaTiques);
    });
    stream.List(catalogo.Doutrinas, {}, [](auto& io, auto& doctrine) {
        io(doctrine.Id, doctrine.Rota, doctrine.Nome, doctrine.Descricao, doctrine.Padrao);
    });
    stream.List(catalogo.ModulosTaticos, {}, [](auto& io, auto& tactical) {
        io(tactical.Id, tactical.Nome, tactical.Descricao);
    });
    stream.List(catalogo.DoutrinasDeEquipe, {}, [](auto& io, auto& doctrine) {
        io(doctrine.Id, doctrine.Nome, doctrine.Descricao, doctrine.Padrao);
    });
    stream.List(catalogo.GatilhosDeFase, {}, [](auto& io, auto& trigger) {
        io(trigger.Id, trigger.Nome, trigger.Descricao, trigger.Maximo);
    });
}

}  // namespace

Catalogo CatalogoCodec::Desserializar(ByteView bytes) {
    ByteReader in(bytes);
    // A foreign file is refused here, before its bytes can be taken for texts and lists.
    if (in.ReadUInt32() != Magic) throw DataError("Não é um catálogo de Karvu Vellomar.");
    Catalogo catalogo;
    RecordReader reader(in);
    CatalogueLayout(reader, catalogo);
    return catalogo;
}

Bytes CatalogoCodec::Serializar(const Catalogo& catalogo) {
    ByteWriter out;
    out.WriteUInt32(Magic);
    RecordWriter writer(out);
    CatalogueLayout(writer, catalogo);
    return out.Take();
}

}  // namespace kvr
