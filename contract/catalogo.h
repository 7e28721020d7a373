// The game's content as players see it, in one language: names, descriptions, art keys and numbers.
#pragma once

#include <string>
#include <vector>

namespace kvr {

struct ItemDto {
    std::string Nome;   // also the item's key in purchase orders
    std::string Chave;  // art and text key
    std::string Categoria;
    int Tier = 0;
    int CustoTotal = 0;  // credits, components included
    std::vector<std::string> Componentes;
    std::vector<std::string> Atributos;
    std::vector<std::string> Passivas;
    std::string Ativo;

    bool operator==(const ItemDto&) const = default;
};

struct HabilidadeDto {
    std::string Nome;
    std::string Chave;
    bool Ultimate = false;
    std::string Descricao;
    std::string Lore;
    int RecargaTiques = 0;
    int CustoDeCarga = 0;

    bool operator==(const HabilidadeDto&) const = default;
};

struct OperadorDto {
    std::string Id;  // the simulation's hero id
    std::string Nome;
    std::string Subtipo;
    std::string Funcao;
    std::string Lore;
    std::string Historia;
    std::string Rota;
    std::string Corporacao;
    std::string ChaveRetrato;
    int Vida = 0;
    int Dano = 0;
    int Blindagem = 0;
    int Isolamento = 0;
    int Carga = 0;
    int Critico = 0;      // percent
    int DanoCritico = 0;  // percent
    int PerfuracaoCinetica = 0;
    int PerfuracaoDeEnergia = 0;
    bool Distancia = false;
    std::vector<HabilidadeDto> Kit;

    bool operator==(const OperadorDto&) const = default;
};

// A rune.
struct ModuloDto {
    std::string Nome;
    std::string Chave;
    std::string Coluna;  // "Vermelha", "Verde" or "Azul"
    std::string Efeito;
    std::string Descricao;

    bool operator==(const ModuloDto&) const = default;
};

// A summoner spell.
struct ProtocoloDto {
    std::string Nome;
    std::string Chave;
    std::string Efeito;
    std::string Lore;
    std::string Descricao;
    int RecargaTiques = 0;

    bool operator==(const ProtocoloDto&) const = default;
};

// A role doctrine.
struct DoutrinaDto {
    std::string Id;
    std::string Rota;
    std::string Nome;
    std::string Descricao;
    bool Padrao = false;  // the lane's default

    bool operator==(const DoutrinaDto&) const = default;
};

struct ModuloTaticoDto {
    std::string Id;
    std::string Nome;
    std::string Descricao;

    bool operator==(const ModuloTaticoDto&) const = default;
};

struct DoutrinaEquipeDto {
    std::string Id;
    std::string Nome;
    std::string Descricao;
    bool Padrao = false;

    bool operator==(const DoutrinaEquipeDto&) const = default;
};

struct GatilhoFaseDto {
    std::string Id;
    std::string Nome;
    std::string Descricao;
    int Maximo = 0;  // largest threshold; below 2 the trigger is shown without one

    bool operator==(const GatilhoFaseDto&) const = default;
};

struct Catalogo {
    int Revisao = 0;  // stamps the item queues of saved builds
    std::string Idioma = "pt-BR";
    std::vector<ItemDto> Itens;
    std::vector<OperadorDto> Operadores;
    std::vector<ModuloDto> Modulos;
    std::vector<ProtocoloDto> Protocolos;
    std::vector<DoutrinaDto> Doutrinas;
    std::vector<ModuloTaticoDto> ModulosTaticos;
    std::vector<DoutrinaEquipeDto> DoutrinasDeEquipe;
    std::vector<GatilhoFaseDto> GatilhosDeFase;

    bool operator==(const Catalogo&) const = default;
};

}  // namespace kvr
